#pragma once
// The parameter catalogue: label, value text, table range and allowed range of every index.

// Fills the eight catalogue arrays of G (indexes 0 to 225) and normalises their texts.
void BuildCatalogue();

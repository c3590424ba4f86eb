#pragma once
// Tables and graph series of a design.

// HelpContext from the design settings: design, samples, tails and, for a sample
// distribution, its parameter-list entry and procedure.
void DesignHelpContext();

#pragma once
// Captions of the interchangeable-parameter groups and of the design options that the selection
// form shows. Designs name groups and options only by id; the texts live here.

// Fills IntParTitle, IntParLabel and the start choice in IntParChoice for the groups 0 to 31.
void InitIntParLabels();

// Fills OptionLabel and sets every OptionValue to 0 (unticked) for the options 0 to 8.
void InitOptionLabels();

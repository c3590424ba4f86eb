#pragma once
// Picking a design from the menus, setting the selection form up for it, and its description.
#include "state/Types.h"

// Help contexts of the menu heads; an item's context is the head's + its index + 1.
constexpr Integer TestMenuHelpContext = 300;
constexpr Integer DistMenuHelpContext = 400;

// Click of an item of the "&Test Procedures" / "&Sample Distributions" menu.
void mnuTest_Click(Integer index);
void mnuPar_Click(Integer index);

// Option set-up of the chosen or restored design on the selection form.
void InitDesign();
// HeadText: the one-line description of the design.
void BuildHeadText();
// The current session window's help context = HelpContext.
void SetWindowHelpContext();

#pragma once
// The main window: parent of the session windows and home of the menus, the only entry
// point for commands.
#include <map>

#include "forms/Controls.h"

// A menu head with its item array. Indexes that are not listed do not exist; "-" items are
// separator lines.
struct Menu {
  std::string Caption;
  int HelpContextID = 0;
  std::map<int, MenuItem> Items;

  bool Contains(int index) const { return Items.count(index) == 1; }
  MenuItem& operator[](int index) { return Items.at(index); }
  const MenuItem& operator[](int index) const { return Items.at(index); }
};

struct FrmMain : Form {
  FrmMain();

  Menu mnuFile;
  Menu mnuEdit;
  Menu mnuTest;
  Menu mnuPar;
  Menu mnuWindow;
  Menu mnuHelp;
};

extern FrmMain frmMain;

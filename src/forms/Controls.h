#pragma once
// The small control types that form structs are built from. They hold what a window shows;
// the Qt shell mirrors them, the core reads and writes them as the program's routines do.
#include <memory>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "state/Types.h"

// Background colours of text boxes: classic palette indexes, or the platform's own.
constexpr int ColorLightGrey = 7;  // RGB 192, 192, 192
constexpr int ColorWhite = 15;
constexpr int ColorSystemWindow = -1;  // the platform's normal text-field background

// Positions and sizes are in twips (15 twips = 1 pixel at 96 dpi).
struct Control {
  bool Enabled = true;
  bool Visible = true;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Tag;
  int TabIndex = 0;
  // Set by SetFocus; the shell moves the keyboard focus to the control and clears it.
  bool FocusRequested = false;

  void SetFocus() { FocusRequested = true; }
};

struct Label : Control {
  std::string Caption;
};

struct CommandButton : Control {
  std::string Caption;
};

struct Frame : Control {
  std::string Caption;
};

struct TextBox : Control {
  std::string Text;
  int SelStart = 0;
  int SelLength = 0;
  int ForeColor = 0;           // classic palette index
  int BackColor = ColorWhite;  // classic palette index, or ColorSystemWindow
};

struct OptionButton : Control {
  std::string Caption;
  bool Value = false;
};

struct CheckBox : Control {
  std::string Caption;
  Integer Value = 0;  // 0 unticked, 1 ticked
};

// A line drawn on a form, from (X1, Y1) to (X2, Y2).
struct Line : Control {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct ListBox : Control {
  std::vector<std::string> Items;
  int ListIndex = -1;
};

struct ProgressBar : Control {
  int Min = 0, Max = 100, Value = 0;
};

// A drop-down list whose text can also be typed.
struct ComboBox : Control {
  std::vector<std::string> Items;
  int ListIndex = -1;
  std::string Text;
};

// Values run from Min to Max (Max may be below Min); Value is the thumb's place.
struct ScrollBar : Control {
  int Min = 0, Max = 0, Value = 0;
};

// A picture the core draws on; the platform makes its surface on first use (PictureSurface).
struct PictureBox : Control {
  std::shared_ptr<Surface> Picture;
};

struct MenuItem {
  std::string Caption;
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  int HelpContextID = 0;
  std::string Shortcut;  // the key shown beside the caption, "Ctrl+N"; "" for none
};

enum class WindowState { Normal, Minimized, Maximized };

// A window: caption, geometry and visibility; each form struct derives from it.
struct Form : Control {
  std::string Caption;
  WindowState State = WindowState::Normal;  // the shell keeps it in step both ways
  bool Loaded = false;
  int HelpContextID = 0;  // context of the help file opened by F1
};

// Puts a control at its place and size (twips).
inline void Place(Control& control, int left, int top, int width, int height) {
  control.Left = left;
  control.Top = top;
  control.Width = width;
  control.Height = height;
}

// Unloading a form that exists once: it is gone from the screen until it is loaded again.
inline void UnloadForm(Form& form) {
  form.Loaded = false;
  form.Visible = false;
}

#pragma once
// The whole working state of the program: one struct, one instance (G).
// Every module reads and writes it directly; StartUp puts it into its start state.
#include <array>
#include <string>
#include <vector>

#include "state/Types.h"

constexpr int CatalogueSize = 226;  // catalogue indexes 0 to 225
constexpr int MaxPositions = 13;    // parameter positions 0 to 12

enum SessionKind : Integer {
  KindCalculation = 0,
  KindTable = 1,
  KindGraph = 2,
  KindMonteCarlo = 3
};

// One record per session window; field order and types are also the file layout.
struct SessionRec {
  Integer Kind = 0;
  Integer WinIndex = 0;
  std::string Caption;
  Integer TestSelected = 0;
  Integer TestIndex = 0;
  std::string TestName;
  Integer DistIndex = 0;
  std::string DistName;
  Integer NoOfSamples = 0;
  Integer NoOfTails = 0;
  Integer LeftTail = 0;
  Integer ParListIndex = 0;
  Integer Procedure = 0;
  Integer NoOfInterim = 0;
  Integer NoOfIntPar = 0;
  std::array<Integer, 4> IntParGroup{};
  std::array<Integer, 32> IntParChoice{};
  Integer NoOfChecks = 0;
  std::array<Integer, 3> CheckOption{};
  std::array<Integer, 9> OptionValue{};
  Integer CalcPar = 0;
  Integer XPar = 0;
  Integer ZPar = 0;
  Integer XParIndex = 0;
  Integer ZParIndex = 0;
  std::string Xmin;
  std::string Xmax;
  std::string Xstep;
  std::string Zvalues;
  Integer LastPar = 0;
  std::array<std::string, 13> ValueText{};
  Integer NoOfTitleLines = 0;
  std::array<std::string, 16> TitleLines{};
  std::array<std::string, 4> XAxis{};
  std::array<std::string, 4> YAxis{};
  std::string ZAxisLabel;
  std::string FontName;
  std::string FontSize;
  Integer FontBold = 0;
  Integer TableColumns = 0;
  Integer TableDecimals = 0;

  bool operator==(const SessionRec&) const = default;
};

struct SessionFlag {
  Integer Changed = 0;
  Integer Closed = 0;
  std::string FileName;  // the file the session was last opened from or saved to
};

struct DimGlob {
  // Design settings
  Integer TestSelected = 0;
  Integer TestIndex = 0;
  std::string TestName;
  Integer DistIndex = 0;
  std::string DistName;
  Integer NoOfSamples = 0;
  Integer NoOfTails = 0;
  Integer LeftTail = 0;
  Integer ParListIndex = 0;
  Integer Procedure = 0;
  Integer NoOfInterim = 0;
  Integer NoOfIntPar = 0;
  std::array<Integer, 4> IntParGroup{};
  std::array<Integer, 32> IntParChoice{};
  Integer NoOfChecks = 0;
  std::array<Integer, 3> CheckOption{};
  std::array<Integer, 9> OptionValue{};
  Integer EffectForm = 0;
  std::string HeadText;
  Integer SimConfInterval = 0;
  Integer NonParametric = 0;
  std::string ProcText;
  Single HelpContext = 0;

  // Parameter set of the current design
  Integer LastPar = 0;
  std::array<Integer, MaxPositions> ParIndex{};
  std::array<Double, MaxPositions> ParValues{};
  std::array<Integer, MaxPositions> ShownParIndex{};
  Integer CalcPar = 0;
  Integer XPar = 0;
  Integer ZPar = 0;

  // Parameter catalogue
  std::array<std::string, CatalogueSize> ParLabel{};
  std::array<std::string, CatalogueSize> ParDefault{};
  std::array<std::string, CatalogueSize> ParXmin{};
  std::array<std::string, CatalogueSize> ParXmax{};
  std::array<std::string, CatalogueSize> ParXstep{};
  std::array<std::string, CatalogueSize> ParZValues{};
  std::array<Double, CatalogueSize> ParLowLimit{};
  std::array<Double, CatalogueSize> ParHighLimit{};

  // Label tables
  std::array<std::string, 32> IntParTitle{};
  std::array<std::array<std::string, 32>, 4> IntParLabel{};  // [alternative][group]
  std::array<std::string, 9> OptionLabel{};
  std::vector<std::string> ParListText;

  // Output format
  std::string OutFontName;
  std::string OutFontSize;
  Integer OutFontBold = 0;
  Integer TableColumns = 0;
  Integer TableDecimals = 0;
  std::vector<std::string> TitleLines;  // (0 To n)
  std::array<std::string, 4> XAxis{};   // 0 label, 1 minimum, 2 maximum, 3 tick step
  std::array<std::string, 4> YAxis{};
  std::string ZAxisLabel;
  std::string CrLf;

  // Table and graph series
  std::vector<Single> XValues;
  std::vector<std::vector<Single>> YValues;  // [x][z]
  std::vector<Single> ZValues;
  Single YMax = 0, YMin = 0, YTick = 0;
  Single XMin = 0, XMax = 0, XTick = 0;

  // Monte Carlo analysis plan and counters
  Integer NoOfAnalyses = 0;
  Integer CurAnalysis = 0;
  std::vector<Single> AcceptH0P;           // (0 To k)
  std::vector<Single> RejectH0P;           // (0 To k)
  std::vector<Long> SimCountA, SimCountB;  // (0 To k+1)
  std::vector<Long> SimCountC, SimCountD;  // (0 To k)
  Integer OutputLineCount = 0;

  // Session bookkeeping (the window arrays live with the forms, see forms/SessionWindows.h)
  std::vector<SessionRec> Sessions;       // element 0 never used
  std::vector<SessionFlag> SessionFlags;  // parallel to Sessions
  Integer CurSession = 0;
  Integer CurCalcForm = 0, CurTableForm = 0, CurGraphForm = 0, CurMonteForm = 0;
  Integer CascadeLeft = -150;
  Integer CascadeTop = -350;
  std::string SessionCaption;
  Integer LastUnloadMode = 0;
  Integer Busy = 0;
  Integer AbortFlag = 0;
  Integer ResultValid = 0;
  // The whole sample sizes to plan with after a sample size was solved, and the criterion they
  // achieve; "" when the last calculation of PlanningSession solved no sample size.
  std::string PlanningFigure;
  Integer PlanningSession = 0;

  std::string HelpFile;
};

// The one instance. StartUp (state/StartUp.h) resets it to the start state.
extern DimGlob G;

#include "drivers/MonteCarloEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "design/INITSMP.h"
#include "drivers/MonteCarloForms.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowSmp.h"
#include "output/DIMGNRL.h"
#include "platform/Platform.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/Sessions.h"
#include "stats/RANDDIST.h"

std::vector<Integer> IntSize1(1, 0);
std::vector<Integer> IntSize2(1, 0);
std::vector<Single> IntTime(1, 0);
std::vector<Single> IntTime2(1, 0);
SimDesign SimParameters;
SimWork SimTrial;
Long SimNo = 0;
std::optional<std::uint64_t> SimulationSeed;

namespace {

constexpr Long UnlimitedSimulations = 99999999;
constexpr Double LargestSize = 16383;  // sizes are Integers, and sample size 2 may be a ratio
constexpr double YieldSeconds = 0.02;  // the event loop runs about this often during a run
const std::string EstimatePattern = "#0.0000";

// The family whose roles the current run uses.
const Family* SimFamily = nullptr;
// A run's loop is on the stack.
bool Running = false;

bool HasTestRoles(const Family& f) { return f.simSetup && f.simGenerate && f.simPValue; }
bool HasIntervalRoles(const Family& f) { return f.simSetup && f.simGenerate && f.simInterval; }

void Refuse(const std::string& text) {
  MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, "");
  G.AbortFlag = TrueFlag;
}

Single BoxValue(const TextBox& box) { return static_cast<Single>(ReadValueText(box.Text)); }

// The value text of a plan position into ParDefault and ParValues.
void TakeValue(Integer position, const std::string& text) {
  G.ParDefault[G.ParIndex[position]] = text;
  G.ParValues[position] = ReadValueText(text);
}

// The positions of sample size 1 and 2 in the design (-1 when it has none).
struct SizePositions {
  Integer s1 = -1;
  Integer s2 = -1;
};

// Analysis a (from 1) of the form into the design's positions.
SizePositions TakeAnalysis(Integer a) {
  const FrmShowIntPar& f = frmShowIntPar;
  const int row = a - 1;
  TakeValue(0, f.txtRejectH0[row].Text);
  SizePositions sizes;
  int commonRow = 0;
  for (Integer p = FirstPlanPar(); p <= G.LastPar; ++p) {
    const Integer code = PlanColumn(G.ParIndex[p]);
    if (code == 1 || code == 3)
      TakeValue(p, f.txtSize1[row].Text);
    else if (code == 2 || code == 4)
      TakeValue(p, f.txtSize2[row].Text);
    else if (commonRow < IntParCommonRows)
      TakeValue(p, f.txtParValue[commonRow++].Text);
    if (code == 3 || code == 5) sizes.s1 = p;
    if (code == 4 || code == 6) sizes.s2 = p;
  }
  return sizes;
}

// The family's checks and the size limits of one analysis; false after a message.
bool AnalysisAccepted(const SizePositions& sizes) {
  // The level has its own closed range check when the run starts (a limit of 0 never rejects),
  // so the catalogue range check passes it over as the parameter to calculate.
  const Integer calcPar = G.CalcPar;
  G.CalcPar = 0;
  bool accepted = FamilyCheck();
  G.CalcPar = calcPar;
  if (!accepted || sizes.s1 < 0) return accepted;
  const Double low = G.ParLowLimit[G.ParIndex[sizes.s1]];
  if (!CheckRange(sizes.s1, low, LargestSize)) return false;
  if (G.NoOfSamples == 2 && sizes.s2 >= 0)
    return CheckSecondValue(sizes.s1, sizes.s2, low, LargestSize, G.EffectForm);
  return true;
}

Integer RoundToInteger(Double x) {
  return static_cast<Integer>(std::nearbyint(std::clamp(x, -32768.0, 32767.0)));
}

// Sample size 2 of analysis a from its box: the value, or a difference or ratio to size 1.
Integer SecondSize(Integer size1, Single v) {
  switch (G.EffectForm) {
    case 1: return RoundToInteger(std::max<Double>(size1 + v, 2));
    case 2: return RoundToInteger(Double(size1) * v);
    default: return RoundToInteger(v);
  }
}

// Study time 2 of analysis a from its box: the value, or a difference or ratio to time 1.
Single SecondTime(Single time1, Single v) {
  switch (G.EffectForm) {
    case 1: return time1 + v;
    case 2: return time1 * v;
    default: return v;
  }
}

std::string Decreasing(const char* what, const char* preposition, Integer a) {
  return std::string(what) + " " + preposition + " Interim Analysis" + Str(Long(a - 1)) +
         " is larger than " + preposition + " Interim Analysis" + Str(Long(a));
}

// The per-analysis limits of the form into RejectH0P and AcceptH0P; false after a message.
bool ReadLimits() {
  const Integer k = G.NoOfAnalyses;
  G.RejectH0P.assign(k + 1, 0);
  G.AcceptH0P.assign(k + 1, 0);
  const auto outside = [](Single v) { return !(v >= 0 && v <= 1); };
  for (Integer a = 1; a <= k; ++a) {
    G.RejectH0P[a] = BoxValue(frmShowIntPar.txtRejectH0[a - 1]);
    G.AcceptH0P[a] = BoxValue(frmShowIntPar.txtAcceptH0[a - 1]);
    if (outside(G.RejectH0P[a])) {
      Refuse(IsTrue(G.SimConfInterval) ? "Confidence Level is outside (0, 1)"
                                       : "Probability to reject H0 is outside (0, 1)");
      return false;
    }
    if (outside(G.AcceptH0P[a])) {
      Refuse("Probability to accept H0 is outside (0, 1)");
      return false;
    }
    // An empty box never stops a trial early for acceptance.
    if (G.AcceptH0P[a] == 0) G.AcceptH0P[a] = 1;
  }
  // At the final analysis every trial decides.
  G.AcceptH0P[k] = G.RejectH0P[k];
  return true;
}

void ResetCounters() {
  const std::size_t k = static_cast<std::size_t>(G.NoOfAnalyses);
  G.SimCountA.assign(k + 2, 0);
  G.SimCountB.assign(k + 2, 0);
  G.SimCountC.assign(k + 1, 0);
  G.SimCountD.assign(k + 1, 0);
}

// 0 (also an empty box) or less: until Exit.
Long MaximumSimulations() {
  const Double m = std::nearbyint(ReadValueText(frmShowIntPar.txtMaxNoOfSim.Text));
  if (!(m >= 1)) return UnlimitedSimulations;
  return m > std::numeric_limits<Long>::max() ? std::numeric_limits<Long>::max() : Long(m);
}

// Every window but the Monte Carlo window, the selection form and the interim form refuse
// input during a run.
void EnableOtherWindows(bool enabled) {
  EnableSessionWindows(enabled);
  if (FrmMonte* window = CurrentMonteWindow()) window->Enabled = true;
  frmShowSmp.Enabled = enabled;
  frmShowIntPar.Enabled = enabled;
}

Long WholeSeconds(double seconds) { return static_cast<Long>(std::lround(seconds)); }

void Display() {
  if (FrmMonte* window = CurrentMonteWindow()) window->lblSimValue.Caption = Str(SimNo);
  ShowSimResults();
}

// Lets the event loop run when about 20 ms have passed since it last ran. The clock is read
// at a stride of simulations that adapts to their speed, so that reading it costs nothing
// beside a fast trial and a slow trial still yields on time.
class EventLoopPacer {
 public:
  EventLoopPacer() : last(platform().Timer()) {}

  // True when the event loop ran.
  bool Step() {
    if (++count < stride) return false;
    count = 0;
    const double now = platform().Timer();
    const double elapsed = now - last;
    // A clock that passed midnight runs backwards: yield and start again.
    if (elapsed >= 0 && elapsed < YieldSeconds) {
      if (elapsed < YieldSeconds / 8 && stride < MaxStride) stride *= 2;
      return false;
    }
    if (elapsed > 2 * YieldSeconds && stride > 1) stride /= 2;
    platform().DoEvents();
    last = platform().Timer();
    return true;
  }

 private:
  static constexpr Long MaxStride = 4096;
  Long stride = 1;
  Long count = 0;
  double last;
};

void OneSimulation(Single& p0, Single& p1) {
  if (IsTrue(G.SimConfInterval)) {
    G.CurAnalysis = 0;
    SimulateInterval();
    return;
  }
  G.CurAnalysis = 0;
  SimulateTrial(p0, 0);
  G.CurAnalysis = 0;
  SimulateTrial(p1, 1);
}

Long Increment(const std::vector<Integer>& sizes, Integer a) { return sizes[a] - sizes[a - 1]; }

void GenerateAnalysis(Integer a, Single effect) {
  if (TimeDesign()) {
    SimTrial.time = IntTime[a];
    SimTrial.time2 = IntTime2[a];
  }
  SimFamily->simGenerate(Integer(Increment(IntSize1, a)), Integer(Increment(IntSize2, a)), effect,
                         SimParameters, SimTrial);
}

std::string EstimateText(Long count, Long n) {
  const Single e = static_cast<Single>(count) / static_cast<Single>(n);
  const Single h = 1.96f * BinomialSE(e, n);
  const std::string gap = "   ";
  return Format(RoundToPower(e - h, -4), EstimatePattern) + gap +
         Format(RoundToPower(e, -4), EstimatePattern) + gap +
         Format(RoundToPower(e + h, -4), EstimatePattern);
}

}  // namespace

Integer PlanColumn(Integer catalogueIndex) {
  switch (catalogueIndex) {
    case 11:
    case 170:
    case 171: return 1;
    case 172:
    case 173:
    case 174: return 2;
    case 4:
    case 14:
    case 39:
    case 85:
    case 163:
    case 164: return TimeDesign() ? 5 : 3;
    case 5:
    case 37:
    case 38:
    case 42:
    case 149:
    case 150:
    case 151:
    case 165: return TimeDesign() ? 6 : 4;
    default: return 0;
  }
}

bool TimeDesign() {
  if (IsTrue(G.TestSelected)) return G.TestIndex == TestLifeTable || G.TestIndex == TestLogRank;
  return G.DistIndex == DistPoisson && G.ParListIndex == 1;
}

bool SecondTimeColumn() {
  if (!TimeDesign()) return false;
  for (Integer p = FirstPlanPar(); p <= G.LastPar; ++p)
    if (PlanColumn(G.ParIndex[p]) == 2) return true;
  return false;
}

Integer FirstPlanPar() {
  const bool estimate = !IsTrue(G.TestSelected) && (G.Procedure == 1 || G.Procedure == 2);
  const bool meanOrLocation = G.DistIndex == DistNormal || G.DistIndex == DistExponential;
  return estimate && meanOrLocation && G.ParListIndex == 0 ? 1 : 2;
}

bool DesignSimulates() {
  const Family* family = CurrentFamily();
  bool simulates =
      family != nullptr &&
      (IsTrue(G.SimConfInterval) ? HasIntervalRoles(*family) : HasTestRoles(*family)) &&
      (family->simApplies == nullptr || family->simApplies());
  if (!simulates) Refuse("Simulation is not available for this design.");
  return simulates;
}

void ReadAnalysisPlan() {
  G.NoOfAnalyses = G.NoOfInterim + 1;
  // Position 1 is not in the plan when it is the power: it keeps its value text.
  if (FirstPlanPar() == 2 && G.LastPar >= 1)
    G.ParValues[1] = ReadValueText(G.ParDefault[G.ParIndex[1]]);
  for (Integer a = 1; a <= G.NoOfAnalyses; ++a) {
    if (!AnalysisAccepted(TakeAnalysis(a))) {
      G.AbortFlag = TrueFlag;
      return;
    }
  }
  CheckAnalysisPlan();
}

void CheckAnalysisPlan() {
  const Integer k = G.NoOfAnalyses;
  IntSize1.assign(k + 1, 0);
  IntSize2.assign(k + 1, 0);
  IntTime.assign(k + 1, 0);
  IntTime2.assign(k + 1, 0);
  const FrmShowIntPar& f = frmShowIntPar;
  const bool secondTime = SecondTimeColumn();
  for (Integer a = 1; a <= k; ++a) {
    if (TimeDesign()) {
      IntTime[a] = BoxValue(f.txtSize1[a - 1]);
      if (IntTime[a] < IntTime[a - 1]) return Refuse(Decreasing("Time", "for", a));
      if (!secondTime) continue;
      IntTime2[a] = SecondTime(IntTime[a], BoxValue(f.txtSize2[a - 1]));
      if (IntTime2[a] < IntTime2[a - 1]) return Refuse(Decreasing("Time 2", "for", a));
      continue;
    }
    IntSize1[a] = RoundToInteger(ReadValueText(f.txtSize1[a - 1].Text));
    if (IntSize1[a] < IntSize1[a - 1]) return Refuse(Decreasing("Sample Size 1", "at", a));
    if (G.NoOfSamples != 2) continue;
    IntSize2[a] = SecondSize(IntSize1[a], BoxValue(f.txtSize2[a - 1]));
    if (IntSize2[a] < IntSize2[a - 1]) return Refuse(Decreasing("Sample Size 2", "at", a));
  }
}

void SimSetup() {
  SimFamily = CurrentFamily();
  if (SimFamily != nullptr && SimFamily->simSetup != nullptr) SimFamily->simSetup(SimParameters);
}

void RunSimulation() {
  ResetCounters();
  // A refused limit starts nothing: the form stays open for a correction.
  if (!ReadLimits()) {
    G.AbortFlag = FalseFlag;
    return;
  }
  SimSetup();
  if (IsTrue(G.AbortFlag)) {
    G.AbortFlag = FalseFlag;
    return;
  }
  G.Busy = TrueFlag;
  Integer lastRow = 0;
  ClearSimResults(lastRow);
  EnableSimResults(FalseFlag);
  if (FrmMonte* window = CurrentMonteWindow()) window->txtHide.Visible = false;
  if (SimulationSeed)
    SeedRandom(*SimulationSeed);
  else
    SeedRandomFromTimer();
  const Long m = MaximumSimulations();
  EnableOtherWindows(false);

  Long d = 1;
  const Long t0 = WholeSeconds(platform().Timer());
  SimNo = 0;
  Single p0 = 0, p1 = 0;
  EventLoopPacer pacer;
  Running = true;
  while (true) {
    ++SimNo;
    if (SimNo == 101) d = DisplayInterval(WholeSeconds(platform().Timer()) - t0);
    OneSimulation(p0, p1);
    // The last simulation is always shown, so a run to its maximum reports all of them.
    if (SimNo % d == 0 || SimNo == m) Display();
    pacer.Step();
    if (IsTrue(G.AbortFlag)) {
      // Exit: the run is off the stack now, so the menus may take commands again.
      G.AbortFlag = FalseFlag;
      G.Busy = FalseFlag;
      break;
    }
    if (SimNo == m) break;
  }
  Running = false;

  EnableOtherWindows(true);
  G.ResultValid = TrueFlag;
  EnableSimResults(TrueFlag);
}

bool SimulationRunning() { return Running; }

void SimulateTrial(Single& p, Integer hypothesis) {
  const Integer k = G.NoOfAnalyses;
  const bool roles = SimFamily != nullptr && HasTestRoles(*SimFamily);
  const Single effect = hypothesis == 0 ? SimParameters.h0 : SimParameters.h1;
  while (G.CurAnalysis < k) {
    const Integer a = ++G.CurAnalysis;
    if (a == 1) SimTrial = SimWork{};
    if (roles) {
      GenerateAnalysis(a, effect);
      p = SimFamily->simPValue(IntSize1[a], IntSize2[a], SimParameters, SimTrial);
    }
    const bool reject = p < G.RejectH0P[a];
    const bool accept = !reject && p > G.AcceptH0P[a];
    if (hypothesis == 0) {
      if (reject) {
        ++G.SimCountA[a];
        ++G.SimCountA[k + 1];
      }
      if (reject || accept) ++G.SimCountC[a];
    } else if (reject) {
      ++G.SimCountB[a];
      ++G.SimCountB[k + 1];
    } else if (accept) {
      ++G.SimCountD[a];
    }
    if (reject || accept) return;
  }
}

void SimulateInterval() {
  const Integer k = G.NoOfAnalyses;
  if (SimFamily == nullptr || !HasIntervalRoles(*SimFamily)) return;
  while (G.CurAnalysis < k) {
    const Integer a = ++G.CurAnalysis;
    if (a == 1) SimTrial = SimWork{};
    GenerateAnalysis(a, SimParameters.h0);
    SimFamily->simInterval(IntSize1[a], IntSize2[a], SimParameters, G.RejectH0P[a], SimTrial);
    const Long covered = SimTrial.covered;
    G.SimCountA[a] += covered;
    if (SimTrial.width < SimParameters.widthLimit) {
      ++G.SimCountB[a];
      ++G.SimCountB[k + 1];
      G.SimCountA[k + 1] += covered;
      return;
    }
    if (a >= k) G.SimCountA[k + 1] += covered;
  }
}

void ShowSimResults() {
  FrmMonte* window = CurrentMonteWindow();
  if (window == nullptr || SimNo < 1) return;
  const Integer k = G.NoOfAnalyses;
  const Integer rows = k >= 2 ? Integer(k + 1) : Integer(1);
  for (Integer r = 1; r <= rows && r <= MonteResultRows; ++r) {
    window->lblSignEstimate[r - 1].Caption = EstimateText(G.SimCountA[r], SimNo);
    window->lblPowerEstimate[r - 1].Caption = EstimateText(G.SimCountB[r], SimNo);
  }
  for (Integer a = 1; a <= k && a <= MonteResultRows; ++a)
    window->lblPrAcceptEstimate[a - 1].Caption = EstimateText(G.SimCountD[a], SimNo);
}

Single BinomialSE(Single estimate, Long n) {
  return static_cast<Single>(std::sqrt(Double(estimate) * (1 - Double(estimate)) / Double(n)));
}

Long DisplayInterval(Long seconds) {
  if (seconds < 0) return 2000;  // the clock passed midnight
  if (seconds > 25) return 1;
  if (seconds >= 11) return 5;
  if (seconds >= 6) return 10;
  if (seconds >= 3) return 100;
  if (seconds == 2) return 200;
  if (seconds == 1) return 500;
  return 1000;
}

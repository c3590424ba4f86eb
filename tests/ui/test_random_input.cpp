// The desktop program under a long run of random input: menu picks, clicks and double clicks
// on the controls of every open window, typed and pasted text, window closes and the file
// commands on a scratch folder, with every message box and file dialog answered at random.
// Nothing may crash, hang, trip a sanitizer or an assertion, and a session saved on closing
// must open again. A failure prints the seed and the last events; to replay one, run
//   VEXALOR_RANDOM_SEED=<seed> VEXALOR_RANDOM_EVENTS=<n> test_random_input
// (VEXALOR_RANDOM_VERBOSE=1 prints every event as it happens).
#include <unistd.h>
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "ProgramUnderTest.h"
#include "drivers/MonteCarloEngine.h"
#include "drivers/MonteCarloForms.h"
#include "drivers/SessionFile.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "ui/QtPlatform.h"
#include "ui/frmMain.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define VEXALOR_SANITIZED 1
#endif
#endif

namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 10) : fallback;
}

// The last events, for the report of a failure; written from the test, read by the watchdog
// and the crash handlers.
class EventLog {
 public:
  static constexpr std::size_t Kept = 50;
  void Add(std::string event) {
    std::lock_guard<std::mutex> lock(mutex);
    events.push_back(std::to_string(++count) + ": " + std::move(event));
    if (verbose) std::fprintf(stderr, "%s\n", events.back().c_str());
    if (events.size() > Kept) events.pop_front();
  }
  std::string Dump(unsigned long seed) {
    std::lock_guard<std::mutex> lock(mutex);
    std::string text = "random input: seed " + std::to_string(seed) + ", last events:\n";
    for (const std::string& e : events) text += "  " + e + "\n";
    return text;
  }
  unsigned long Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return count;
  }

 private:
  std::mutex mutex;
  std::deque<std::string> events;
  unsigned long count = 0;
  const bool verbose = EnvNumber("VEXALOR_RANDOM_VERBOSE", 0) != 0;
};

EventLog Log;
unsigned long Seed = 0;

void DumpLog() {
  const std::string text = Log.Dump(Seed);
  // write(2) rather than stdio: this also runs from signal handlers, as well as it can.
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
}

void OnFatalSignal(int signal) {
  DumpLog();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // The offscreen platform says so on every raise of a window.
  if (!message.startsWith("This plugin does not support"))
    std::fprintf(stderr, "%s\n", qPrintable(message));
  if (type == QtFatalMsg) {
    DumpLog();
    std::abort();
  }
}

// Aborts with the log when no event has been run for too long.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit)
      : thread([this, limit] {
          unsigned long seen = Log.Count();
          auto since = std::chrono::steady_clock::now();
          std::unique_lock<std::mutex> lock(mutex);
          while (
              !wake.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping; })) {
            const unsigned long now = Log.Count();
            if (now != seen) {
              seen = now;
              since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > limit) {
              std::fprintf(stderr, "random input: no progress for %lld s, the program hangs\n",
                           static_cast<long long>(limit.count()));
              DumpLog();
              std::abort();
            }
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    thread.join();
  }

 private:
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::thread thread;
};

std::string Shown(const QString& text) {
  QString shown = text.left(40);
  shown.replace('\n', "|");
  return shown.toStdString() + (text.size() > 40 ? "..." : "");
}

std::string Describe(const QWidget* w) {
  QString name = w->metaObject()->className();
  if (!w->objectName().isEmpty()) name += " " + w->objectName();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) name += " '" + b->text() + "'";
  for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
    if (qobject_cast<const QMdiSubWindow*>(p) != nullptr || p->isWindow()) {
      name += " in '" + p->windowTitle() + "'";
      break;
    }
  return Shown(name);
}

// Message boxes and file dialogs answered at random; the names come from the scratch folder.
class RandomPlatform : public QtPlatform {
 public:
  RandomPlatform(std::mt19937& random, const QString& folder) : random(random), folder(folder) {}

  MsgAnswer AskUser(const std::string& text, MsgButtons buttons, MsgIcon,
                    const std::string&) override {
    MsgAnswer answer = MsgAnswer::OK;
    switch (buttons) {
      case MsgButtons::OK: break;
      case MsgButtons::OKCancel: answer = Pick({MsgAnswer::OK, MsgAnswer::Cancel}); break;
      case MsgButtons::YesNo: answer = Pick({MsgAnswer::Yes, MsgAnswer::No}); break;
      case MsgButtons::YesNoCancel:
        answer = Pick({MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel});
        break;
    }
    static const char* const Names[] = {"OK", "Cancel", "Yes", "No"};
    const bool aboutFile = text.rfind("The file ", 0) == 0;  // its reason matters in a report
    Log.Add("message '" + (aboutFile ? text : Shown(QString::fromStdString(text))) + "' answered " +
            Names[static_cast<int>(answer)]);
    if (text.find("Save Parameter Settings?") != std::string::npos && answer == MsgAnswer::Yes)
      savingOnClose = true;
    if (text.rfind("The file ", 0) == 0 && text.find(" could not be saved") != std::string::npos)
      failedSaves.push_back(text);
    return answer;
  }
  std::string ProgramDirectory() override {
    return QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath().toStdString();
  }
  std::string GetSaveFileName(const std::string&, int, const std::string& proposed) override {
    static const char* const Names[] = {"",           "s0.dim",        "s1.dim", "s2.dim",
                                        "folder.dim", "missing/x.dim", "s3.dim"};
    std::string name = Names[random() % std::size(Names)];
    if (name == "" && random() % 2 == 0) name = proposed;
    if (!name.empty()) name = Path(name);
    Log.Add("save dialog (proposing " + proposed + ") gives '" + name + "'");
    if (savingOnClose && !name.empty()) savedOnClose.push_back(name);
    savingOnClose = false;
    return name;
  }
  std::string GetOpenFileName(const std::string&, int, const std::string&) override {
    static const char* const Names[] = {
        "",          "ttest.dim",     "table.dim",  "montecarlo.dim", "s0.dim",
        "s1.dim",    "s2.dim",        "s3.dim",     "damaged.dim",    "truncated.dim",
        "empty.dim", "wrongkind.dim", "folder.dim", "missing.dim"};
    const std::string pick = Names[random() % std::size(Names)];
    const std::string name = pick.empty() ? "" : Path(pick);
    Log.Add("open dialog gives '" + name + "'");
    return name;
  }

  // Files the user answered Yes to saving on a close and named; checked once the close is done.
  std::vector<std::string> savedOnClose;
  std::vector<std::string> failedSaves;

 private:
  MsgAnswer Pick(std::initializer_list<MsgAnswer> answers) {
    return answers.begin()[random() % answers.size()];
  }
  std::string Path(const std::string& name) const {
    return (folder + "/" + QString::fromStdString(name)).toStdString();
  }

  std::mt19937& random;
  QString folder;
  bool savingOnClose = false;
};

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

}  // namespace

class RandomInputTest : public QObject {
  Q_OBJECT

 private:
  std::mt19937 random;
  QTemporaryDir scratch;
  std::unique_ptr<RandomPlatform> platform;
  std::unique_ptr<FrmMainWindow> window;
  unsigned long eventsWanted = 0;
  unsigned long eventsRun = 0;
  int depth = 0;
  QEventLoop* outerLoop = nullptr;
  QString failure;

  unsigned Below(std::size_t n) { return n == 0 ? 0 : static_cast<unsigned>(random() % n); }
  bool Chance(int percent) { return static_cast<int>(random() % 100) < percent; }

  void StartProgram() {
    StartUp();
    window = std::make_unique<FrmMainWindow>(*platform);
    Log.Add("program started");
  }
  void StopProgram() {
    window.reset();
    QApplication::processEvents();
  }

  // The example sessions, a damaged file of random bytes, cut and empty files, a record of an
  // unknown kind, and a folder named like a file.
  void FillScratchFolder() {
    const QString examples = QString(VEXALOR_TESTS_DIR) + "/../examples/";
    for (const char* name : {"ttest.dim", "table.dim", "montecarlo.dim"})
      QVERIFY(QFile::copy(examples + name, scratch.filePath(name)));
    const QByteArray good = ReadAll(examples + "ttest.dim");
    QVERIFY(good.size() > 100);
    QByteArray noise(400, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    WriteAll(scratch.filePath("damaged.dim"), noise);
    WriteAll(scratch.filePath("truncated.dim"), good.left(100));
    WriteAll(scratch.filePath("empty.dim"), QByteArray());
    QByteArray wrongKind = good;
    wrongKind[0] = 7;
    WriteAll(scratch.filePath("wrongkind.dim"), wrongKind);
    QVERIFY(QDir(scratch.path()).mkdir("folder.dim"));
  }

  // Everything the user can reach now: inside the modal dialog if one is open, else every
  // shown window.
  QList<QWidget*> Roots() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return {modal};
    QList<QWidget*> roots;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && qobject_cast<QMenu*>(w) == nullptr) roots.append(w);
    return roots;
  }

  template <typename Widget>
  QList<Widget*> Reachable() const {
    QList<Widget*> found;
    for (QWidget* root : Roots()) {
      if (auto* w = qobject_cast<Widget*>(root); w != nullptr && w->isEnabled()) found.append(w);
      for (Widget* w : root->findChildren<Widget*>())
        if (w->isVisible() && w->isEnabled()) found.append(w);
    }
    return found;
  }

  // What a click at the middle of w really lands on: a control above it (a cover box, another
  // window) takes it.
  QWidget* HitAt(QWidget* w, QPoint& local) {
    QWidget* top = w->window();
    const QPoint inTop = w->mapTo(top, local);
    QWidget* hit = top->childAt(inTop);
    if (hit == nullptr || hit == w || w->isAncestorOf(hit)) return w;
    local = hit->mapFrom(top, inTop);
    return hit;
  }

  void PickMenu() {
    if (QApplication::activeModalWidget() != nullptr || !window || !window->isVisible()) return;
    const QList<QAction*> heads = window->menuBar()->actions();
    if (heads.isEmpty()) return;
    QMenu* menu = heads[Below(heads.size())]->menu();
    if (menu == nullptr) return;
    QList<QAction*> items;
    for (QAction* a : menu->actions())
      if (!a->isSeparator() && a->isEnabled() && a->isVisible()) items.append(a);
    if (items.isEmpty()) return;
    QAction* item = items[Below(items.size())];
    // Exit ends the run's program; it comes now and then, not one pick in fifty.
    if (item->text() == "E&xit" && !Chance(20)) return;
    Log.Add("menu " + Shown(menu->title() + " > " + item->text()));
    item->trigger();
  }

  void ClickControl(bool twice) {
    QList<QWidget*> controls;
    for (QWidget* w : Reachable<QWidget>())
      if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w) ||
          qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLabel*>(w) ||
          qobject_cast<QLineEdit*>(w))
        controls.append(w);
    if (controls.isEmpty()) return;
    QWidget* target = controls[Below(controls.size())];
    QPoint local = target->rect().center();
    if (auto* list = qobject_cast<QListWidget*>(target); list != nullptr && list->count() > 0) {
      QListWidgetItem* item = list->item(static_cast<int>(Below(list->count())));
      list->scrollToItem(item);
      target = list->viewport();
      local = list->visualItemRect(item).center();
    } else if (qobject_cast<QAbstractSlider*>(target) != nullptr) {
      local = QPoint(static_cast<int>(Below(target->width())),
                     static_cast<int>(Below(target->height())));
    }
    target = HitAt(target, local);
    Log.Add(std::string(twice ? "double click " : "click ") + Describe(target));
    if (twice)
      QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    else
      QTest::mouseClick(target, Qt::LeftButton, {}, local);
  }

  QString RandomText() {
    static const QString Keys = "0123456789012345678901234567890123456789,.-- abcxyzEe";
    QString text;
    const unsigned length = 1 + Below(8);
    for (unsigned k = 0; k < length; ++k) text += Keys[Below(Keys.size())];
    return text;
  }

  void TypeText() {
    QList<QWidget*> fields;
    for (QLineEdit* e : Reachable<QLineEdit>())
      if (!e->isReadOnly()) fields.append(e);
    for (QComboBox* c : Reachable<QComboBox>()) fields.append(c);
    if (fields.isEmpty()) return;
    QWidget* field = fields[Below(fields.size())];
    if (auto* combo = qobject_cast<QComboBox*>(field); combo != nullptr && !combo->isEditable()) {
      const bool down = Chance(50);
      Log.Add(std::string(down ? "key Down" : "key Up") + " in " + Describe(combo));
      QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
      return;
    }
    field->setFocus();
    if (Chance(10)) {
      QString pasted;
      const unsigned length = 200 + Below(2000);
      while (static_cast<unsigned>(pasted.size()) < length) pasted += RandomText();
      QApplication::clipboard()->setText(pasted);
      Log.Add("paste " + std::to_string(pasted.size()) + " characters into " + Describe(field));
      QTest::keySequence(field, QKeySequence::SelectAll);
      QTest::keySequence(field, QKeySequence::Paste);
      return;
    }
    if (Chance(30)) {
      Log.Add("select all in " + Describe(field));
      QTest::keySequence(field, QKeySequence::SelectAll);
    }
    const QString text = RandomText();
    Log.Add("type '" + text.toStdString() + "' into " + Describe(field));
    QTest::keyClicks(field, text);
    if (Chance(25)) {
      Log.Add("key Return");
      QTest::keyClick(field, Qt::Key_Return);
    }
  }

  void CloseWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      Log.Add("Escape in " + Describe(modal));
      QTest::keyClick(modal, Qt::Key_Escape);
      return;
    }
    if (!window) return;
    QList<QWidget*> closable;
    for (QMdiSubWindow* w : window->MdiArea()->subWindowList()) closable.append(w);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != window.get() && qobject_cast<QMenu*>(w) == nullptr)
        closable.append(w);
    if (Chance(5)) closable.append(window.get());
    if (closable.isEmpty()) return;
    QWidget* target = closable[Below(closable.size())];
    Log.Add("close " + Describe(target) + " '" + Shown(target->windowTitle()) + "'");
    target->close();
  }

  void ActivateOrResizeWindow() {
    if (QApplication::activeModalWidget() != nullptr || !window) return;
    const QList<QMdiSubWindow*> windows = window->MdiArea()->subWindowList();
    if (windows.isEmpty()) return;
    QMdiSubWindow* w = windows[Below(windows.size())];
    switch (Below(4)) {
      case 0:
        Log.Add("minimise '" + Shown(w->windowTitle()) + "'");
        w->showMinimized();
        break;
      case 1:
        Log.Add("maximise '" + Shown(w->windowTitle()) + "'");
        w->showMaximized();
        break;
      case 2:
        Log.Add("resize '" + Shown(w->windowTitle()) + "'");
        w->resize(40 + static_cast<int>(Below(900)), 40 + static_cast<int>(Below(700)));
        break;
      default:
        Log.Add("activate '" + Shown(w->windowTitle()) + "'");
        window->MdiArea()->setActiveSubWindow(w);
    }
  }

  void PressKey() {
    static const Qt::Key Keys[] = {Qt::Key_Return, Qt::Key_Escape,    Qt::Key_Tab,   Qt::Key_F1,
                                   Qt::Key_Space,  Qt::Key_Backspace, Qt::Key_Delete};
    QWidget* target = QApplication::focusWidget();
    QWidget* modal = QApplication::activeModalWidget();
    if (target == nullptr || (modal != nullptr && !modal->isAncestorOf(target))) target = modal;
    if (target == nullptr) target = window.get();
    if (target == nullptr) return;
    const Qt::Key key = Keys[Below(std::size(Keys))];
    Log.Add("key " + QKeySequence(key).toString().toStdString() + " in " + Describe(target));
    QTest::keyClick(target, key);
  }

  // Exit of the running simulation, as its window's button does.
  static void ExitSimulation(const char* why) {
    Log.Add(why);
    cmdExit_Click();
  }

  void RunOneInput() {
    // A run without a maximum goes on until Exit, and every step waits for a trial of it: the
    // user presses Exit now and then, so that the steps do not crawl at a slow design's pace.
    if (SimulationRunning() && Below(100) < 3) return ExitSimulation("Exit the simulation");
    const unsigned roll = Below(100);
    if (roll < 30)
      PickMenu();
    else if (roll < 55)
      ClickControl(false);
    else if (roll < 60)
      ClickControl(true);
    else if (roll < 82)
      TypeText();
    else if (roll < 88)
      CloseWindow();
    else if (roll < 94)
      ActivateOrResizeWindow();
    else
      PressKey();
  }

  // A session saved on closing opens again, as File Open would open it.
  void CheckSavedOnClose() {
    if (!window || !frmMain.Loaded || G.Busy) return;
    std::vector<std::string> saved, failed;
    saved.swap(platform->savedOnClose);
    failed.swap(platform->failedSaves);
    for (std::string name : saved) {
      const bool refusedBySave =
          std::any_of(failed.begin(), failed.end(),
                      [&](const std::string& m) { return m.find(name) != std::string::npos; });
      if (refusedBySave || !std::filesystem::is_regular_file(name)) continue;
      Log.Add("reopen " + name);
      const ReadOutcome outcome = ReadSessionFile(name);
      if (outcome != ReadOutcome::Opened)
        Fail("the session saved on closing to " + name + " does not open again (" +
             (outcome == ReadOutcome::NoDesign ? "no design" : "refused") + ")");
      FrmMainWindow::AfterEvent();
    }
  }

  void CheckState() {
    if (G.Sessions.size() != G.SessionFlags.size() || G.CurSession < 0 ||
        static_cast<std::size_t>(G.CurSession) >= G.Sessions.size())
      Fail("the session records are out of step: " + std::to_string(G.Sessions.size()) +
           " records, " + std::to_string(G.SessionFlags.size()) + " flags, current " +
           std::to_string(G.CurSession));
    // A record is marked changed only by storing a design; one without would be saved as a
    // file that opens as nothing.
    for (std::size_t k = 1; k < G.Sessions.size() && k < G.SessionFlags.size(); ++k)
      if (IsTrue(G.SessionFlags[k].Changed) && !IsTrue(G.SessionFlags[k].Closed) &&
          G.Sessions[k].LastPar == 0)
        Fail("session " + std::to_string(k) + " is marked changed but its record holds no design");
  }

  // Ends the run: the steps still to come only close what is open.
  void Fail(const std::string& why) {
    eventsWanted = eventsRun;
    if (failure.isEmpty()) failure = QString::fromStdString(why);
    std::fprintf(stderr, "random input: %s\n", why.c_str());
    DumpLog();
  }

  // One step of the run. The next is asked for before this one acts, so that the run goes on
  // inside a modal dialog or a long calculation that this step opens.
  void Step() {
    if (outerLoop == nullptr) return;
    const bool outermost = depth == 0;
    if (outermost && eventsRun >= eventsWanted && QApplication::activeModalWidget() == nullptr) {
      outerLoop->quit();
      return;
    }
    ++depth;
    QTimer::singleShot(0, this, &RandomInputTest::Step);
    if (outermost && (!window || !frmMain.Loaded || !window->isVisible())) {
      StopProgram();
      StartProgram();
    }
    if (eventsRun < eventsWanted) {
      ++eventsRun;
      RunOneInput();
      CheckState();
      if (outermost) CheckSavedOnClose();
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
      Log.Add("run over: reject " + Describe(modal));
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
    } else if (SimulationRunning()) {
      // A simulation without a maximum runs until Exit: the step that started it waits below.
      ExitSimulation("run over: Exit the simulation");
    }
    --depth;
  }

 private slots:
  void initTestCase() {
    QVERIFY(scratch.isValid());
    Seed = EnvNumber("VEXALOR_RANDOM_SEED", 20261216);
    eventsWanted = EnvNumber("VEXALOR_RANDOM_EVENTS", 1500);
    random.seed(static_cast<std::mt19937::result_type>(Seed));
    std::printf("random input: seed %lu, %lu events\n", Seed, eventsWanted);
    qInstallMessageHandler(OnQtMessage);
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(s, OnFatalSignal);
#ifdef VEXALOR_SANITIZED
    __sanitizer_set_death_callback(DumpLog);
#endif
    QApplication::setQuitOnLastWindowClosed(false);
    FillScratchFolder();
    platform = std::make_unique<RandomPlatform>(random, scratch.path());
    SetPlatform(platform.get());
  }

  void cleanupTestCase() {
    StopProgram();
    SetPlatform(nullptr);
  }

  void survivesRandomInput() {
    QSettings("Vexalor", "Vexalor").clear();
    StartProgram();
    Watchdog watchdog(std::chrono::seconds(EnvNumber("VEXALOR_RANDOM_HANG_SECONDS", 120)));
    QEventLoop loop;
    outerLoop = &loop;
    QTimer::singleShot(0, this, &RandomInputTest::Step);
    loop.exec();
    outerLoop = nullptr;
    if (!failure.isEmpty()) QFAIL(qPrintable(failure));
    QCOMPARE(eventsRun, eventsWanted);
  }
};

QTEST_MAIN(RandomInputTest)
#include "test_random_input.moc"

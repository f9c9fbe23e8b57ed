// Plays the real game against the sandbox at random, until it breaks or the steps run out.
//
//     orvanta-monkey --seed 7 --steps 2000 [--hostile] [--show-steps]
//
// Each step is one act of a careless player, drawn from the seed: a tap, favouring what has not been
// tapped yet, a drag, a pinch, typing, the back key, a spell in the background or a jump in time. It never
// agrees to quit. With --hostile the sandbox also spoils answers and drops the link.
//
// Like a player, it looks first at what has just appeared, and leaves a dialog by its close button or a
// cancel more and more often the longer it stays there, and mostly once it has tried every control. When
// it has tried everything on show, it favours the controls that earlier opened dialogs it has seldom seen.
//
// A crash, a sanitizer's report, an exception or a step that never ends fails the run, with the steps
// that led there. So does, unless hostile, an error line in the game's log, such as a missing asset, or a
// complaint of the sandbox, such as a request it has no answer for.

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <utf8.h>

#include "App/GameApplication.h"
#include "App/MainViewCtrl.h"
#include "Common/LocalizedString.h"
#include "Common/Widgets/CursorTextField.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "engine/core/Random.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "tests/monkey/Saboteur.h"
#include "tests/monkey/Screen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/Player.h"
#include "tests/support/game/SandboxedGame.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define ORVANTA_SANITIZED 1
#endif
#endif

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// How long one step may take, in real time, before it counts as a hang. A settling connection gives up
/// after half a minute by itself.
constexpr auto kLongestStep = 90s;
constexpr size_t kLogLinesShown = 80;
constexpr Size kWindow{480, 320};
constexpr size_t kErrorLinesKept = 30;
/// How long the network is given, in real time, before and after each act while the game is loading.
constexpr auto kLoadingNetworkTime = 100ms;
/// In percent: how often a dialog whose every control has been tried is left at the next tap, and how fast
/// the wish to leave any other grows with the steps spent in it, up to the most.
constexpr int kLeavesUsedUp = 60, kLeavingPerStep = 2, kLeavesAtMost = 50;
/// How much more a control that once opened a dialog is chosen, before that dialog has been seen often.
constexpr double kPromiseOfNew = 8;
/// Unless hostile, a game that has been out of the game for more steps than this is stuck: a login, a retry and a
/// tap on the touch prompt take a few.
constexpr int kMostStepsOutOfGame = 100;

struct Options {
    uint64_t seed = 1;
    int steps = 200;
    bool hostile = false;
    bool showsSteps = false;  ///< also after a run that passed
};

Options parse(int count, char** arguments) {
    Options options;
    for (int at = 1; at < count; ++at) {
        const std::string_view argument = arguments[at];
        const bool hasValue = at + 1 < count;
        if (argument == "--seed" && hasValue) {
            options.seed = std::stoull(arguments[++at]);
        } else if (argument == "--steps" && hasValue) {
            options.steps = std::stoi(arguments[++at]);
        } else if (argument == "--hostile") {
            options.hostile = true;
        } else if (argument == "--show-steps") {
            options.showsSteps = true;
        } else {
            throw std::invalid_argument(
                concat("Usage: ", arguments[0], " --seed N --steps N [--hostile] [--show-steps]"));
        }
    }
    return options;
}

/// The steps so far, as text that a dying process can still write out.
class Steps {
public:
    Steps() { text_.reserve(1 << 20); }

    void add(std::string_view line) {
        const std::lock_guard lock(mutex_);
        text_.append(line) += '\n';
    }
    /// Safe in a signal handler, as long as the main thread is not in add() at the time.
    void writeOut() const {
        constexpr std::string_view kHeading = "\nThe steps:\n";
        [[maybe_unused]] auto written = ::write(STDERR_FILENO, kHeading.data(), kHeading.size());
        written = ::write(STDERR_FILENO, text_.data(), text_.size());
    }

private:
    std::mutex mutex_;
    std::string text_;
};

Steps steps;
std::atomic<int64_t> stepStarted{0};  ///< on the steady clock, in milliseconds; 0 between runs
std::atomic<int> stepNumber{0};

int64_t nowInMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void writeStepsAndDie(int signal) {
    constexpr std::string_view kHeading = "FAILED: the game crashed\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, kHeading.data(), kHeading.size());
    steps.writeOut();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void watchForCrashes() {
#ifdef ORVANTA_SANITIZED
    __sanitizer_set_death_callback([] { steps.writeOut(); });
    // The sanitizers leave an abort alone.
    std::signal(SIGABRT, writeStepsAndDie);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, writeStepsAndDie);
#endif
}

/// Ends the process when a step takes too long, which a settle or a frame that never ends would.
std::jthread watchForHangs() {
    return std::jthread([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(1s);
            const int64_t started = stepStarted;
            if (started == 0 || nowInMilliseconds() - started < kLongestStep / 1ms) continue;
            std::cerr << "FAILED: step " << stepNumber << " has not ended after " << kLongestStep.count() << " s\n";
            steps.writeOut();
            std::_Exit(3);
        }
    });
}

template <class T>
T between(std::mt19937_64& chance, T low, T high) {
    if constexpr (std::is_floating_point_v<T>) {
        return std::uniform_real_distribution<T>(low, high)(chance);
    } else {
        return std::uniform_int_distribution<T>(low, high)(chance);
    }
}

template <class T>
const T& oneOf(std::mt19937_64& chance, const std::vector<T>& choices) {
    return choices[between<size_t>(chance, 0, choices.size() - 1)];
}

std::string describe(Point place) { return concat('(', std::lround(place.x), ", ", std::lround(place.y), ')'); }

/// What a careless or malicious player types.
const std::vector<std::string> kTexts = {
    "a",           "Orvanta", "12345", "0",   "-1", "99999999999999999999", "名前", "😀🚀", "   ",        "%s%n%d",
    "' OR 1=1 --", "\n",      "a\nb",  "<b>", "\t", std::string(300, 'W'),  "é",    "ß",  "0x7fffffff",
};

class Monkey {
public:
    Monkey(const Options& options) : options_(options), chance_(options.seed) {}

    int play();

private:
    void step(int number);
    void tapControl();
    /// Two fingers at once, or one finger twice within a frame.
    void tapTwice();
    void drag();
    void typeText();
    void pinch();
    void goAway();
    void jumpInTime();
    void tapChosen(const Control& chosen, std::string_view how);
    /// The tried control to tap when nothing new is on show: mostly one that opened a rare dialog before.
    const Control& promising(const std::vector<Control>& controls);
    void noteScreen();
    /// Unless hostile, an error line or a complaint ends the run.
    std::optional<std::string> trouble();
    void fail(std::string_view why);
    void printLogEnd() const;
    void printSummary() const;

    Point anywhere() {
        const Size design = view().designSize();
        return {between(chance_, 0.f, design.width), between(chance_, 0.f, design.height)};
    }

    Options options_;
    std::mt19937_64 chance_;
    std::vector<std::string> quitWords_;
    std::string quitQuestion_, stay_;
    LogCapture log_;
    SandboxedGame game_;
    std::unique_ptr<Saboteur> saboteur_;
    Player player_;
    std::map<std::string, int> tapped_;
    std::set<std::string> seen_;
    std::map<std::string, int> dialogs_;
    std::map<std::string, int> arrivals_;  ///< how often each dialog has newly appeared
    std::vector<std::string> dialogsShown_;
    std::set<std::string> controlsShown_;                  ///< at the end of the last step
    std::string lastTapped_;                               ///< in this step, if it was a tap on a control
    std::map<std::string, std::set<std::string>> opened_;  ///< by a control, the dialogs that appeared after it
    std::string topDialog_;                                ///< the one whose controls a tap would reach
    int stepsInTop_ = 0;                                   ///< with the same dialog on top
    int stepsOutOfGame_ = 0;                               ///< since the last step that ended in the game
    std::set<int> views_;
    int errorsSeen_ = 0;
    std::set<std::string> errorLines_;  ///< the first few kinds, for the summary
};

int Monkey::play() {
    random::seed(static_cast<uint32_t>(options_.seed));
    // Drawing in software is most of the time taken, and the design area is the same in a smaller window.
    game_.windowSize = kWindow;
    game_.start();
    // The words of the buttons that would end the game, which the player never taps.
    quitWords_ = {LocalizedString("QuiteGameText2"), LocalizedString("Exit")};
    quitQuestion_ = LocalizedString("QuiteGameText0");
    stay_ = LocalizedString("QuiteGameText1");
    if (options_.hostile) {
        saboteur_ = std::make_unique<Saboteur>(game_.server, options_.seed * 7919 + 1);
        // The echoes by which a settle knows that all is quiet would wait for answers that never come.
        player_.settle = [] {
            for (int frame = 0; frame < 3; ++frame) {
                std::this_thread::sleep_for(2ms);
                runFrame();
            }
        };
    } else {
        player_.settle = [this] {
            if (MainViewCtrl::shareMainViewCtrl()->getCurrentView() != MAINVIEW_None) return game_.settle();
            // While loading there is no settling, and the clock is the monkey's while the network is real: a jump in
            // time would pass the login's patience before its answers could come, and the retry that follows starts
            // the login again, for ever. A real network answers while that time passes.
            for (auto until = std::chrono::steady_clock::now() + kLoadingNetworkTime;
                 std::chrono::steady_clock::now() < until;) {
                std::this_thread::sleep_for(2ms);
                runFrame();
            }
        };
    }
    // Where no echo can pass, as in the loading, the servers have the time that is about to pass.
    player_.beforeTimePasses = [this] { game_.settleOffline(); };
    noteScreen();
    for (int number = 1; number <= options_.steps; ++number) {
        stepNumber = number;
        stepStarted = nowInMilliseconds();
        try {
            step(number);
        } catch (const std::exception& error) {
            fail(concat("step ", number, " threw: ", error.what()));
            return 1;
        }
        if (const auto problem = trouble()) {
            fail(concat("after step ", number, ", ", *problem));
            return 1;
        }
        if (director().hasEnded()) {
            fail(concat("the game ended itself at step ", number, ", which the player never asked for"));
            return 1;
        }
        const bool inGame = MainViewCtrl::shareMainViewCtrl()->getCurrentView() != MAINVIEW_None;
        stepsOutOfGame_ = inGame ? 0 : stepsOutOfGame_ + 1;
        if (!options_.hostile && stepsOutOfGame_ > kMostStepsOutOfGame) {
            fail(concat("after step ", number, ", the game has not been back in the game for ", stepsOutOfGame_,
                        " steps"));
            return 1;
        }
        noteScreen();
    }
    stepStarted = 0;
    printSummary();
    if (options_.showsSteps) {
        printLogEnd();
        steps.writeOut();
    }
    saboteur_.reset();
    return 0;
}

void Monkey::step(int number) {
    if (options_.hostile) {
        if (std::string harm = saboteur_->act(chance_); !harm.empty()) steps.add(concat(number, " the sandbox ", harm));
    }
    const SCommonMsgBox* box = SCommonMsgBox::existing();
    if (box && box->isRunning() && box->isOpen() && box->message() == quitQuestion_) {
        steps.add(concat(number, " declines to quit"));
        return player_.tapAt(Sight().find(stay_).value());
    }
    // Each act notes itself before it begins, so that a crash inside it shows what it was.
    const int roll = between(chance_, 0, 99);
    if (roll < 50) {
        tapControl();
    } else if (roll < 56) {
        const Point place = anywhere();
        steps.add(concat(number, " tap ", describe(place)));
        player_.tapAt(place);
    } else if (roll < 60) {
        tapTwice();
    } else if (roll < 66) {
        drag();
    } else if (roll < 74) {
        typeText();
    } else if (roll < 81) {
        steps.add(concat(number, " back key"));
        player_.pressBack();
    } else if (roll < 83) {
        steps.add(concat(number, " menu key"));
        keys().dispatch(Key::Menu);
        player_.frames();
    } else if (roll < 85) {
        pinch();
    } else if (roll < 88) {
        goAway();
    } else if (roll < 95) {
        jumpInTime();
    } else {
        const int count = between(chance_, 1, 30);
        steps.add(concat(number, " waits ", count, " frames"));
        player_.frames(count);
    }
}

void Monkey::tapControl() {
    std::vector<Control> controls = controlsOnScreen();
    std::erase_if(controls, [this](const Control& control) {
        return std::ranges::any_of(
            quitWords_, [&](const std::string& words) { return control.name.ends_with(concat('"', words, '"')); });
    });
    if (controls.empty()) {
        const Point place = anywhere();
        steps.add(concat(stepNumber.load(), " tap ", describe(place), ", with no control on show"));
        return player_.tapAt(place);
    }
    // What lies under the top dialog is mostly covered by it.
    const std::string& top = topDialog_;
    if (!top.empty()) {
        std::vector<Control> inTop = controls;
        std::erase_if(inTop, [&](const Control& control) { return control.dialog != top; });
        if (!inTop.empty() && between(chance_, 0, 9) < 9) controls = std::move(inTop);
    }
    std::vector<Control> untried, fresh, waysOut, waysOn;
    for (const Control& control : controls) {
        if (control.wayOut) waysOut.push_back(control);
        if (control.dialog == top && control.labelled) waysOn.push_back(control);
        if (tapped_.contains(control.name)) continue;
        untried.push_back(control);
        if (!controlsShown_.contains(control.name)) fresh.push_back(control);
    }
    // A dialog with no way out, such as the naming of a new player, is left by one of its buttons.
    if (waysOut.empty()) waysOut = std::move(waysOn);
    if (!top.empty() && !waysOut.empty()) {
        const int leaving = untried.empty() ? kLeavesUsedUp : std::min(kLeavesAtMost, stepsInTop_ * kLeavingPerStep);
        if (between(chance_, 0, 99) < leaving) return tapChosen(oneOf(chance_, waysOut), concat("leave ", top, " by"));
    }
    if (!fresh.empty() && between(chance_, 0, 1) == 0) return tapChosen(oneOf(chance_, fresh), "tap the new");
    if (!untried.empty() && between(chance_, 0, 9) < 8) return tapChosen(oneOf(chance_, untried), "tap");
    tapChosen(promising(controls), "tap");
}

void Monkey::tapChosen(const Control& chosen, std::string_view how) {
    ++tapped_[chosen.name];
    lastTapped_ = chosen.name;
    steps.add(concat(stepNumber.load(), ' ', how, ' ', chosen.name, " at ", describe(chosen.place)));
    player_.tapAt(chosen.place);
}

const Control& Monkey::promising(const std::vector<Control>& controls) {
    std::vector<double> weights;
    double total = 0;
    for (const Control& control : controls) {
        double weight = 1;
        if (const auto found = opened_.find(control.name); found != opened_.end()) {
            for (const std::string& dialog : found->second) weight += kPromiseOfNew / (1 + arrivals_[dialog]);
        }
        weights.push_back(weight);
        total += weight;
    }
    double drawn = between(chance_, 0.0, total);
    for (size_t at = 0; at + 1 < controls.size(); ++at) {
        if ((drawn -= weights[at]) < 0) return controls[at];
    }
    return controls.back();
}

void Monkey::tapTwice() {
    const std::vector<Control> controls = controlsOnScreen();
    const auto somewhere = [&] { return controls.empty() ? anywhere() : oneOf(chance_, controls).place; };
    const Point first = somewhere(), second = somewhere();
    if (between(chance_, 0, 1) == 0) {
        steps.add(concat(stepNumber.load(), " two fingers tap ", describe(first), " and ", describe(second)));
        touches().dispatch(TouchPhase::Began, first, 0);
        touches().dispatch(TouchPhase::Began, second, 1);
        touches().dispatch(TouchPhase::Ended, first, 0);
        player_.release(second, 1);
    } else {
        steps.add(concat(stepNumber.load(), " taps ", describe(first), " twice in a frame"));
        for (int time = 0; time < 2; ++time) {
            touches().dispatch(TouchPhase::Began, first);
            touches().dispatch(TouchPhase::Ended, first);
        }
        player_.frames();
    }
}

void Monkey::drag() {
    const std::vector<Control> controls = controlsOnScreen();
    const Point from = !controls.empty() && between(chance_, 0, 1) == 0 ? oneOf(chance_, controls).place : anywhere();
    const Point to = anywhere();
    const int count = between(chance_, 1, 15);
    const auto lift = between(chance_, 0, 1) == 0 ? Player::Lift::Moving : Player::Lift::AtRest;
    steps.add(concat(stepNumber.load(), " drag ", describe(from), " to ", describe(to), " in ", count, " steps",
                     lift == Player::Lift::AtRest ? ", at rest" : ""));
    player_.drag(from, to, count, lift);
}

void Monkey::typeText() {
    if (!textInput().client()) {
        std::vector<Control> fields = controlsOnScreen();
        std::erase_if(fields, [](const Control& control) { return !control.takesText; });
        if (fields.empty()) return tapControl();
        tapChosen(oneOf(chance_, fields), "tap the field");
        if (!textInput().client()) return;
    }
    const int choice = between(chance_, 0, 5);
    if (choice == 0) {
        const int count = between(chance_, 1, 40);
        steps.add(concat(stepNumber.load(), " backspace ", count, " times"));
        player_.backspace(count);
    } else if (choice == 1) {
        // What it typed before would otherwise only ever grow. Which field has the keyboard is the field's secret.
        int longest = 0;
        for (const CursorTextField* field : visibleNodesOf<CursorTextField>()) {
            const std::string& held = field->getString();
            longest = std::max(longest, static_cast<int>(utf8::distance(held.begin(), held.end())));
        }
        const std::string& text = oneOf(chance_, kTexts);
        steps.add(concat(stepNumber.load(), " types \"", text.size() > 20 ? text.substr(0, 20) + "..." : text,
                         "\" in place of what the field held"));
        player_.backspace(longest);
        player_.type(text);
    } else {
        const std::string& text = oneOf(chance_, kTexts);
        steps.add(concat(stepNumber.load(), " type \"", text.size() > 20 ? text.substr(0, 20) + "..." : text, '"'));
        player_.type(text);
    }
}

void Monkey::pinch() {
    const Point center = anywhere();
    const float from = between(chance_, 10.f, 400.f), to = between(chance_, 10.f, 400.f);
    steps.add(concat(stepNumber.load(), " pinch at ", describe(center), " from ", std::lround(from), " to ",
                     std::lround(to)));
    player_.pinch(center, from, to, between(chance_, 1, 10));
}

void Monkey::goAway() {
    const auto away = Player::Seconds(between(chance_, 0.0, 3600.0));
    steps.add(concat(stepNumber.load(), " goes to the background for ", std::lround(away.count()), " s"));
    game_.application().onBackground();
    player_.pass(away);
    game_.application().onForeground();
    player_.frames();
}

void Monkey::jumpInTime() {
    // From a moment to hours, evenly on a logarithmic scale.
    const auto length = Player::Seconds(std::exp(between(chance_, std::log(0.1), std::log(4 * 3600.0))));
    steps.add(concat(stepNumber.load(), " lets ", length.count(), " s pass"));
    player_.pass(length);
}

void Monkey::noteScreen() {
    std::vector<std::string> dialogs = dialogsOnScreen();
    for (const std::string& dialog : dialogs) {
        ++dialogs_[dialog];
        if (std::ranges::find(dialogsShown_, dialog) != dialogsShown_.end()) continue;
        ++arrivals_[dialog];
        if (!lastTapped_.empty()) opened_[lastTapped_].insert(dialog);
    }
    dialogsShown_ = std::move(dialogs);
    lastTapped_.clear();
    controlsShown_.clear();
    const std::vector<Control> controls = controlsOnScreen();
    for (const Control& control : controls) {
        seen_.insert(control.name);
        controlsShown_.insert(control.name);
    }
    // The top dialog is the last one drawn that has a control on show: a box that has closed may still be drawn.
    std::string top;
    for (auto dialog = dialogsShown_.rbegin(); dialog != dialogsShown_.rend() && top.empty(); ++dialog) {
        if (std::ranges::any_of(controls, [&](const Control& control) { return control.dialog == *dialog; })) {
            top = *dialog;
        }
    }
    stepsInTop_ = !top.empty() && top == topDialog_ ? stepsInTop_ + 1 : 0;
    topDialog_ = std::move(top);
    views_.insert(MainViewCtrl::shareMainViewCtrl()->getCurrentView());
}

std::optional<std::string> Monkey::trouble() {
    std::string errors = log_.takeErrors();
    const std::vector<std::string> complaints = game_.server.takeComplaints();
    const std::vector<std::string> pages = std::exchange(game_.server.web()->unanswered, {});
    if (!errors.empty()) ++errorsSeen_;
    for (size_t at = 0; at < errors.size() && errorLines_.size() < kErrorLinesKept;) {
        const size_t end = std::min(errors.find('\n', at), errors.size());
        errorLines_.insert(errors.substr(at, std::min<size_t>(end - at, 160)));
        at = end + 1;
    }
    if (options_.hostile || (errors.empty() && complaints.empty() && pages.empty())) return std::nullopt;
    std::string problem = pages.empty() ? "" : concat("the sandbox has no page for ", pages.front(), '\n');
    // A complaint is also an error line.
    return problem + concat("the game's log has errors:\n", errors);
}

void Monkey::fail(std::string_view why) {
    stepStarted = 0;
    std::cerr << "FAILED with seed " << options_.seed << (options_.hostile ? ", hostile" : "") << ": " << why << '\n';
    printLogEnd();
    std::cerr << "\nThe screen shows " << Sight().describe() << '\n';
    steps.writeOut();
}

void Monkey::printLogEnd() const {
    const std::string text = log_.text();
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.emplace_back(text.data() + at, end - at);
        at = end + 1;
    }
    std::cerr << "\nThe end of the game's log:\n";
    for (size_t at = lines.size() > kLogLinesShown ? lines.size() - kLogLinesShown : 0; at < lines.size(); ++at) {
        std::cerr << lines[at] << '\n';
    }
}

void Monkey::printSummary() const {
    std::cout << "Seed " << options_.seed << (options_.hostile ? ", hostile" : "") << ": " << options_.steps
              << " steps passed.\n";
    if (saboteur_) std::cout << "The sandbox: " << saboteur_->tally() << ".\n";
    if (errorsSeen_ > 0) std::cout << "Steps after which the log had errors: " << errorsSeen_ << ".\n";
    for (const std::string& line : errorLines_) std::cout << "  " << line << '\n';
    std::cout << "Views reached:";
    for (const int view : views_) std::cout << ' ' << view;
    std::cout << "\nDialogs reached:\n";
    for (const auto& [dialog, count] : dialogs_) std::cout << "  " << dialog << " (" << count << " steps)\n";
    std::cout << "Controls tapped: " << tapped_.size() << " of " << seen_.size() << " seen\n";
    for (const auto& [control, taps] : tapped_) std::cout << "  " << control << " x" << taps << '\n';
}

}  // namespace

int main(int count, char** arguments) {
    Options options;
    try {
        options = parse(count, arguments);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    watchForCrashes();
    const std::jthread watchdog = watchForHangs();
    try {
        Monkey monkey(options);
        return monkey.play();
    } catch (const std::exception& error) {
        std::cerr << "FAILED with seed " << options.seed << " before the first step: " << error.what() << '\n';
        steps.writeOut();
        return 1;
    }
}

/*
 * Draws the training history as bar charts and lets the user turn between three views and choose a
 * bar. The chart control holds the shared state: the figures from historyCharts(), the view, the
 * chosen bar and the press under way. The title, arrows and figures keep a reference to it and ask
 * it anew at each draw, so nothing has to tell them of a change. Export, Share and Import only run
 * a function on the context; workouts an import adds reach the chart through the row count it
 * checks each frame.
 */
#include "history/history_screen.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/text_label.hpp"
#include "base/text_placement.hpp"
#include "history/history_charts.hpp"
#include "history/history_dates.hpp"
#include "history/history_transfer.hpp"
#include "util/number_text.hpp"

namespace vantora {
namespace {

using platform::Color;
using platform::Font;
using platform::Rect;

constexpr Rect kPanel{20, 190, 680, 500};
constexpr double kBarsLeft = kPanel.x + 20, kBarsWidth = kPanel.w - 40;
// The bars stand in a strip 640 wide and 390 high, from y 250 down to the baseline at y 640; the
// 50 units of panel below it hold the date labels.
constexpr double kBarsTop = kPanel.y + 60, kBarsHeight = kPanel.h - 110;
constexpr double kArrowY = 110, kArrowSize = 80;
constexpr Color kPanelColor{38, 42, 52}, kBaseline{90, 96, 110}, kSelected{255, 255, 255};
// Minutes in the timer's green; the strikes stacked in the app's four
// colours of effort, bottom first as kStrikeKinds has them.
constexpr Color kMinutesColor{52, 199, 89};
// Indexed by kind, like kStrikeKinds. The size follows that array, so a kind added there still
// compiles here and gets a value-initialised colour until one is listed.
constexpr std::array<Color, kStrikeKinds.size()> kStrikeColors{
    {{232, 65, 66}, {52, 199, 89}, {64, 156, 255}, {255, 184, 0}}};
constexpr double kSwipeToTurn = 120;  // units a finger moves sideways to turn the view

// The values index kViewTitles and turn() steps through them, so they must run from 0 without
// gaps, and kViews and the titles must change with them.
enum class View { Days = 0, Weeks = 1, Strikes = 2 };
constexpr int kViews = 3;
constexpr std::array<const char*, kViews> kViewTitles{"Minutes a day, last 5 weeks",
                                                      "Minutes a week, last 26 weeks",
                                                      "Strikes a week, last 26 weeks"};

std::string dateText(std::int64_t day) {
    const CivilDate d = civilDate(day);
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return std::to_string(d.day) + " " + kMonths[d.month - 1] + " " + std::to_string(d.year);
}

std::string wholeText(double value) { return platform::numberToText(std::round(value)); }
// Minutes: a tenth where a short workout would show as 0.
std::string minutesText(double value) {
    // The limit is tested before rounding: 9.96 takes the first branch and gives 10, 3.46 gives
    // 3.5, and 12.4 gives 12.
    return value < 10 ? platform::numberToText(std::round(value * 10) / 10) : wholeText(value);
}

// The chart of the history: one view at a time, a bar chosen.
class objHistoryChart : public AppControl {
public:
    explicit objHistoryChart(Context& ctx) : AppControl(ctx, "objHistoryChart") {
        x = kPanel.x;
        y = kPanel.y;
        sizeOverride = platform::Size{kPanel.w, kPanel.h};
        count();
        chosen_ = bars() - 1;
    }
    // An import adds to the log while the screen shows: the charts follow.
    void onFrame() override {
        // Only the number of rows is compared, which is enough for a log that is only added to.
        // The chosen bar stays valid, as the number of bars depends on the view alone.
        if (ctx.history && ctx.history->rows().size() != counted_) count();
    }

    void turn(int by) {
        // Adding kViews keeps the left side of % from going negative: from Days (0) a step of -1
        // gives (0 - 1 + 3) % 3 = 2, the strikes.
        view_ = static_cast<View>((static_cast<int>(view_) + by + kViews) % kViews);
        // The number of bars depends on the view, so a choice carried over could lie past the end
        // of the new view's figures.
        chosen_ = bars() - 1;
        playSound(ctx, kClickSound);
    }
    const char* title() const { return kViewTitles[static_cast<int>(view_)]; }
    bool strikes() const { return view_ == View::Strikes; }
    bool empty() const { return empty_; }
    // The figures of the chosen bar, and of the period shown.
    std::string chosenText() const;
    std::string periodText() const;
    std::string streakText() const {
        return "Streak: " + days(charts_.currentStreak) + " in a row · best " +
               days(charts_.bestStreak);
    }

    void onPressed() override {
        pressX_ = ctx.rt.pointerX();
        chooseAt(*pressX_);
    }
    // While the finger is down the choice follows it along the bars; only the release decides
    // whether it was a swipe.
    void onHeld() override { chooseAt(ctx.rt.pointerX()); }
    void onScreenReleased() override {
        if (!pressX_) return;
        const double moved = ctx.rt.pointerX() - *pressX_;
        pressX_.reset();
        // A finger moving left brings the next view: down at 500 and up at 360 is -140, so
        // turn(1). Down at 500 and up at 420 is -80, which leaves the view and just keeps the bar
        // chosen.
        if (std::abs(moved) >= kSwipeToTurn) turn(moved < 0 ? 1 : -1);
    }
    void onKey(platform::Key key, bool down) override {
        if (!down) return;
        if (key == platform::Key::Left) turn(-1);
        if (key == platform::Key::Right) turn(1);
    }
    void onSetValue(double value) override {
        // The same range as access() gives out: in a view of 26 bars a value of 30 ends at bar 25.
        chosen_ = std::clamp(static_cast<int>(std::lround(value)), 0, bars() - 1);
    }
    void onDraw(platform::Renderer& renderer) override;
    platform::Access access() const override {
        if (empty_) return {};
        platform::Access a = accessOf(platform::Role::SpinButton, title());
        a.value = chosen_;
        a.min = 0;
        a.max = bars() - 1;
        a.valueText = spokenLines(chosenText());
        // Left and Right turn the views in onKey(), so the chart claims them for itself.
        a.ownsSideArrows = true;
        return a;
    }

private:
    static std::string days(int n) { return std::to_string(n) + (n == 1 ? " day" : " days"); }
    int bars() const { return view_ == View::Days ? kChartDays : kChartWeeks; }
    double value(int bar) const;
    double highest() const;
    void chooseAt(double px) {
        if (empty_) return;
        // The slot under the pointer: with 26 bars a slot is about 24.6 wide, so a pointer at 300
        // gives 260 / 24.6 = 10.56 and bar 10. A point beyond the bars keeps the earlier choice,
        // except that one less than a slot to their left is cut toward zero and gives bar 0.
        const int bar = static_cast<int>((px - kBarsLeft) / (kBarsWidth / bars()));
        if (bar >= 0 && bar < bars()) chosen_ = bar;
    }
    void drawBar(platform::Renderer& renderer, int bar, double scale) const;
    void count() {
        // Without a history the initial values stand: no rows counted and empty_ true, so no bars
        // are drawn.
        if (!ctx.history) return;
        counted_ = ctx.history->rows().size();
        empty_ = counted_ == 0;
        charts_ = historyCharts(ctx.history->rows(), dayNumber(ctx.sv.device.localTime()));
    }

    std::size_t counted_ = 0;
    HistoryCharts charts_;
    View view_ = View::Days;
    int chosen_ = 0;
    bool empty_ = true;
    std::optional<double> pressX_;
};

double objHistoryChart::value(int bar) const {
    if (view_ == View::Days) return charts_.minutesPerDay[bar];
    if (view_ == View::Weeks) return charts_.minutesPerWeek[bar];
    double sum = 0;
    for (const double v : charts_.strikesPerWeek[bar]) sum += v;
    return sum;
}

double objHistoryChart::highest() const {
    double most = 0;
    for (int bar = 0; bar < bars(); ++bar) most = std::max(most, value(bar));
    return most;
}

// A '#' in this text is a line break: the figures under the chart are split at it for drawing, and
// access() passes the text through spokenLines().
std::string objHistoryChart::chosenText() const {
    const bool daily = view_ == View::Days;
    // A bar counts days or weeks from the first one: bar 3 is three days after firstDay, but 21
    // days after firstWeek.
    const std::int64_t day = daily ? charts_.firstDay + chosen_ : charts_.firstWeek + 7 * chosen_;
    const std::string when = (daily ? "" : "Week of ") + dateText(day) + ": ";
    if (view_ != View::Strikes) return when + minutesText(value(chosen_)) + " minutes";
    std::string text = when + "#";  // the strikes on a line of their own
    for (std::size_t k = 0; k < kStrikeKinds.size(); ++k)
        text += (k ? ", " : "") + wholeText(charts_.strikesPerWeek[chosen_][k]) + " " +
                std::string(kStrikeKinds[k]);
    return text;
}

std::string objHistoryChart::periodText() const {
    // Both weekly views share lastWeeks. The spans are fixed words here and in kViewTitles, so
    // they must be changed along with kChartDays and kChartWeeks.
    const PeriodTotals& t = view_ == View::Days ? charts_.lastDays : charts_.lastWeeks;
    return std::string(view_ == View::Days ? "5 weeks: " : "26 weeks: ") + wholeText(t.workouts) +
           (t.workouts == 1 ? " workout · " : " workouts · ") + minutesText(t.minutes) + " min · " +
           wholeText(t.strikes) + " strikes";
}

void objHistoryChart::drawBar(platform::Renderer& renderer, int bar, double scale) const {
    const double slot = kBarsWidth / bars();
    const double left = kBarsLeft + bar * slot + slot * 0.15, width = slot * 0.7;
    double bottom = kBarsTop + kBarsHeight;
    if (view_ != View::Strikes) {
        const double h = value(bar) * scale;
        renderer.fillRect({left, bottom - h, width, h}, bar == chosen_ ? kSelected : kMinutesColor);
        return;
    }
    // The kinds stack upward from the baseline, with bottom moving to the top of the piece just
    // drawn: at a scale of 0.5, 100 and 40 strikes are 50 and 20 high and take it from 640 to 590
    // and then 570.
    for (std::size_t k = 0; k < kStrikeKinds.size(); ++k) {
        const double h = charts_.strikesPerWeek[bar][k] * scale;
        renderer.fillRect({left, bottom - h, width, h}, kStrikeColors[k]);
        bottom -= h;
    }
    // A white fill would hide the colours of the kinds, so a chosen stack is outlined instead. By
    // now bottom is the top of the stack: at 570 the frame runs from 568 to 642, two units clear
    // on each side.
    if (bar == chosen_)
        renderer.outlineRect({left - 2, bottom - 2, width + 4, kBarsTop + kBarsHeight - bottom + 4},
                             kSelected);
}

void objHistoryChart::onDraw(platform::Renderer& renderer) {
    renderer.fillRect(kPanel, kPanelColor);
    if (empty_) {
        renderer.drawText(Font::Small, "No workouts yet.", kPanel.x + 30, kPanel.y + 180);
        renderer.drawText(Font::Small, "Each workout you finish, or reset after", kPanel.x + 30,
                          kPanel.y + 230);
        renderer.drawText(Font::Small, "some training, is added here.", kPanel.x + 30,
                          kPanel.y + 270);
        return;
    }
    const double most = highest();
    // The tallest bar fills the strip: with 78 minutes as the most, the scale is 390 / 78 = 5 and
    // a bar of 30 minutes is 150 high. When the log has workouts but none in the period shown, the
    // scale is 0 and the bars are flat, which avoids a division by zero.
    const double scale = most > 0 ? kBarsHeight / most : 0;
    renderer.fillRect({kBarsLeft, kBarsTop + kBarsHeight, kBarsWidth, 2}, kBaseline);
    for (int bar = 0; bar < bars(); ++bar) drawBar(renderer, bar, scale);
    renderer.drawText(Font::Small, "most " + (strikes() ? wholeText(most) : minutesText(most)),
                      kPanel.x + 20, kPanel.y + 12);
    const bool daily = view_ == View::Days;
    renderer.drawText(Font::Small, dateText(daily ? charts_.firstDay : charts_.firstWeek),
                      kBarsLeft, kBarsTop + kBarsHeight + 12);
    const std::string last = daily ? "today" : "this week";
    const double lastWidth = renderer.measureText(Font::Small, last).w;
    renderer.drawText(Font::Small, last, kBarsLeft + kBarsWidth - lastWidth,
                      kBarsTop + kBarsHeight + 12);
}

// The texts under the chart, read from it every frame.
class objHistoryFigures : public AppControl {
public:
    objHistoryFigures(Context& ctx, objHistoryChart& chart)
        : AppControl(ctx, "objHistoryFigures"), chart_(chart) {
        x = kPanel.x;
        y = kPanel.y + kPanel.h + 10;
        sizeOverride = platform::Size{kPanel.w, 200};
    }
    void onDraw(platform::Renderer& renderer) override {
        if (chart_.empty()) return;
        double top = y + 14;
        for (const std::string& line : lines()) {
            // A line too long for the panel is drawn smaller, never cut.
            const double scale = fitScale(ctx, Font::Small, line, {kPanel.w - 20, kLineHeight});
            renderer.drawScaledText(Font::Small, scale, line, kPanel.x + 10, top);
            top += kLineHeight;
        }
        if (!chart_.strikes()) return;
        double left = kPanel.x + 10;
        for (std::size_t k = 0; k < kStrikeKinds.size(); ++k) {
            renderer.fillRect({left, top + 8, 24, 24}, kStrikeColors[k]);
            renderer.drawText(Font::Small, std::string(kStrikeKinds[k]), left + 32, top);
            // The next entry starts after the square and its gap (32), the name as measured, and
            // 30 more.
            left += 32 + renderer.measureText(Font::Small, std::string(kStrikeKinds[k])).w + 30;
        }
    }
    platform::Access access() const override {
        if (chart_.empty()) return accessOf(platform::Role::Text, "No workouts yet.");
        std::string text;
        for (const std::string& line : lines()) text += line + ". ";
        return accessOf(platform::Role::Text, text);
    }

private:
    static constexpr double kLineHeight = 48;
    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        std::string chosen = chart_.chosenText();
        // Each '#' ends a line and is dropped. What follows the last one is a line too, so a text
        // without any gives one line.
        for (std::size_t cut; (cut = chosen.find('#')) != std::string::npos;
             chosen.erase(0, cut + 1))
            all.push_back(chosen.substr(0, cut));
        all.push_back(chosen);
        all.push_back(chart_.periodText());
        all.push_back(chart_.streakText());
        return all;
    }
    objHistoryChart& chart_;
};

// Export, Share (where the system can share files) and Import, under the
// figures: a panel with its word, as the arrows are.
class objHistoryAction : public AppControl {
public:
    using Act = void (*)(Context&);
    objHistoryAction(Context& ctx, std::string name, std::string word, double left, Act act)
        : AppControl(ctx, std::move(name)), word_(std::move(word)), act_(act) {
        x = left;
        y = kActionsY;
        sizeOverride = platform::Size{kActionWidth, kArrowSize};
    }
    void onPressed() override {
        playSound(ctx, kClickSound);
        act_(ctx);
    }
    void onDraw(platform::Renderer& renderer) override {
        renderer.fillRect({x, y, kActionWidth, kArrowSize}, kPanelColor);
        scrDrawOnCenter(ctx, *this, Font::Small, word_);
    }
    platform::Access access() const override { return accessOf(platform::Role::Button, word_); }

    static constexpr double kActionsY = 930, kActionWidth = 210;

private:
    std::string word_;
    Act act_;
};

// "<" and ">" beside the view's title: the previous and the next view.
class objHistoryTurn : public AppControl {
public:
    objHistoryTurn(Context& ctx, objHistoryChart& chart, int by)
        : AppControl(ctx, by < 0 ? "objHistoryPrevious" : "objHistoryNext"),
          chart_(chart),
          by_(by) {
        // The arrows take the two ends of the panel's width, x 20 and x 620; the title gets the
        // 520 units between them.
        x = by < 0 ? kPanel.x : kPanel.x + kPanel.w - kArrowSize;
        y = kArrowY - kArrowSize / 2 + 20;
        sizeOverride = platform::Size{kArrowSize, kArrowSize};
    }
    // Nothing to turn while the log is empty (an import may fill it).
    void onPressed() override {
        if (!chart_.empty()) chart_.turn(by_);
    }
    void onDraw(platform::Renderer& renderer) override {
        if (chart_.empty()) return;
        renderer.fillRect({x, y, kArrowSize, kArrowSize}, kPanelColor);
        scrDrawOnCenter(ctx, *this, Font::Medium, by_ < 0 ? "<" : ">");
    }
    platform::Access access() const override {
        if (chart_.empty()) return {};
        return accessOf(platform::Role::Button, by_ < 0 ? "Previous chart" : "Next chart");
    }

private:
    objHistoryChart& chart_;
    int by_;
};

class objHistoryTitle : public AppControl {
public:
    objHistoryTitle(Context& ctx, objHistoryChart& chart)
        : AppControl(ctx, "objHistoryTitle"), chart_(chart) {
        x = kPanel.x + kArrowSize;
        y = kArrowY - kArrowSize / 2 + 20;
        sizeOverride = platform::Size{kPanel.w - 2 * kArrowSize, kArrowSize};
    }
    void onDraw(platform::Renderer&) override {
        scrDrawOnCenter(ctx, *this, Font::Small, chart_.title());
    }
    platform::Access access() const override {
        return accessOf(platform::Role::Text, chart_.title());
    }

private:
    objHistoryChart& chart_;
};

}  // namespace

void createRmHistory(Context& ctx) {
    ctx.rt.currentView().area.y = 0;
    ctx.rt.create<TextLabel>(ctx, "objLabelHistory", "Training History", Font::Medium,
                             platform::kVirtualCentreX, 40);
    // Made before the title, arrows and figures, since each of them keeps a reference to it; the
    // chart must live as long as they do.
    auto& chart = ctx.rt.create<objHistoryChart>(ctx);
    ctx.rt.create<objHistoryTitle>(ctx, chart);
    ctx.rt.create<objHistoryTurn>(ctx, chart, -1);
    ctx.rt.create<objHistoryTurn>(ctx, chart, 1);
    ctx.rt.create<objHistoryFigures>(ctx, chart);
    // Three buttons of 210 in a width of 680 leave two gaps of 25, so they start at 20, 255 and
    // 490. Where sharing is not possible the middle place stays free and Import keeps its own.
    const double gap = (kPanel.w - 3 * objHistoryAction::kActionWidth) / 2;
    auto at = [&](int i) { return kPanel.x + i * (objHistoryAction::kActionWidth + gap); };
    ctx.rt.create<objHistoryAction>(ctx, "objHistoryExport", "Export", at(0), exportHistory);
    if (ctx.sv.files.canShare())
        ctx.rt.create<objHistoryAction>(ctx, "objHistoryShare", "Share", at(1), shareHistory);
    ctx.rt.create<objHistoryAction>(ctx, "objHistoryImport", "Import", at(2), importHistory);
}

}  // namespace vantora

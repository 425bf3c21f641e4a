// The advertising service layer: main-thread delivery of reports, the frame order, the simulated service
// with its overlay and failure modes, and the scripted service.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/rewarded_video.h"
#include "platform/scene.h"
#include "platform/scripted_ad_service.h"
#include "platform/simulated_ad_service.h"
#include "platform/tween.h"

namespace {

using platform::AdEvent;
using platform::AdReport;

// Records every report with the thread it arrived on.
struct Recorder : platform::RewardVideoListener {
    // Both lists grow in the same call, so reports[i] and threads[i] describe one delivery. Only
    // the report kind is kept; the event's other fields are dropped.
    void onReport(const AdEvent& event) override {
        reports.push_back(event.report);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<AdReport> reports;
    std::vector<std::thread::id> threads;
};

// A service whose reports a test posts by hand, from any thread.
struct ManualService : platform::RewardedVideoService {
    void initialise(const std::string&) override {}
    void load(const platform::RewardedVideoRequest&,
              std::shared_ptr<platform::RewardVideoListener>) override {}
    void show(const std::string&, std::shared_ptr<platform::RewardVideoListener>) override {}
    void toast(const std::string&) override {}
    using RewardedVideoService::post;
};

// The name check goes through adReportName and back through parseAdReport, so two reports sharing
// a name would fail it. The size of 13 is fixed here, so a change to the list has to be repeated
// in this test.
TEST(AdReports, NamesRoundTripAndLoadReportsAreTheFirstThree) {
    ASSERT_EQ(platform::allAdReports().size(), 13u);
    for (AdReport report : platform::allAdReports()) {
        EXPECT_EQ(platform::parseAdReport(platform::adReportName(report)), report);
        // Spelled out by hand instead of calling isLoadReport, to give the function something
        // independent to be compared with.
        const bool load =
            report == AdReport::LoadFailed || report == AdReport::Loaded || report == AdReport::Cached;
        EXPECT_EQ(platform::isLoadReport(report), load) << platform::adReportName(report);
    }
    EXPECT_EQ(platform::adReportName(AdReport::RewardVerified), "reward-verified");
    // Parsing is exact: the trailing space alone is enough for no report to come back.
    EXPECT_FALSE(platform::parseAdReport("closed "));
}

TEST(AdReports, ReportsFromAnyThreadReachListenersOnlyOnTheMainThreadInOrder) {
#ifdef __EMSCRIPTEN__
    // GTEST_SKIP returns from the test at this point, so the thread below is never started in that
    // build.
    GTEST_SKIP() << "the browser build has no threads to report from";
#endif
    ManualService service;
    auto recorder = std::make_shared<Recorder>();
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            service.post(recorder, AdEvent{i % 2 ? AdReport::Closed : AdReport::Shown, 0, {}});
    });
    // Joining before looking means all 100 posts have finished, so an empty recorder shows that
    // they were held back and not merely late. It also keeps the two threads from touching the
    // recorder at once.
    worker.join();
    EXPECT_TRUE(recorder->reports.empty()) << "nothing is delivered before the main thread drains";
    EXPECT_EQ(service.pendingReports(), 100u);
    service.deliverReports();
    ASSERT_EQ(recorder->reports.size(), 100u);
    for (std::size_t i = 0; i < 100; ++i) {
        // Even posts are Shown and odd ones Closed, so index 0 expects Shown and index 99 Closed;
        // two neighbours delivered in the wrong order would show up.
        EXPECT_EQ(recorder->reports[i], i % 2 ? AdReport::Closed : AdReport::Shown);
        EXPECT_EQ(recorder->threads[i], std::this_thread::get_id());
    }
}

// The listener and the tick callback write into one list, so the order of its entries is the order
// inside a single frame. A report handled after the tick would reach the game one frame late.
TEST(AdReports, TheFrameLoopDeliversReportsBeforeTheSchedulerTick) {
    platform::Scene scene;
    platform::Tweens tweens(scene);
    ManualService service;
    std::vector<std::string> order;
    struct Logger : platform::RewardVideoListener {
        explicit Logger(std::vector<std::string>& o) : order(o) {}
        void onReport(const AdEvent&) override { order.push_back("report"); }
        std::vector<std::string>& order;
    };
    platform::FrameLoop loop(
        scene, tweens, [&] { order.push_back("tick"); }, &service);
    // Posted before the step so that it is already waiting when the frame begins. A default event
    // will do because the logger ignores its contents.
    service.post(std::make_shared<Logger>(order), AdEvent{});
    loop.step(1.0 / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"report", "tick"}));
}

// The simulated service on a virtual clock, stepped frame by frame as the frame loop would.
class Simulated : public testing::Test {
protected:
    // Initialising is part of the helper because a load on a service that was not initialised
    // answers LoadFailed. A test that needs that state has to build its service itself.
    void make(platform::SimulatedAdOptions options = {}) {
        service = std::make_unique<platform::SimulatedAdService>(scene, clock, options);
        service->initialise("app.Class");
    }
    // Runs whole frames at 60 to the second: the clock moves first, then due reports are
    // delivered, then destroyed nodes are freed. Nothing reaches a recorder unless this runs or a
    // test calls deliverReports itself.
    void seconds(double s) {
        // The added half rounds to the nearest frame, since the cast truncates: 1.4 s gives 84
        // frames and 0.1 s gives 6, even when the product lands just under the whole number.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            clock.advanceFrame();
            service->deliverReports();
            scene.flushDestroys();
        }
    }
    // The overlay while it is shown, else nullptr.
    platform::Node* overlay() {
        // The node can be found while hidden, so its flag is checked too; callers get nullptr both
        // for a hidden overlay and for one that does not exist.
        platform::Node* node = scene.find(platform::SimulatedAdService::kOverlay);
        return node && node->visible ? node : nullptr;
    }
    std::string countdown() {
        // Nothing is checked for null here, so this may be called only while the overlay is shown.
        return overlay()->find(platform::SimulatedAdService::kCountdown)->as<platform::Label>()->text;
    }
    // Waits 90 frames, just long enough for the default load delay, so on return the answer is
    // already in the loads recorder.
    void loadAndWait(const std::string& unit = "unit") {
        platform::RewardedVideoRequest request;
        request.unitId = unit;
        service->load(request, loads);
        seconds(1.5);
    }

    // The scene and the clock are declared before the service built on them, so they are destroyed
    // after it.
    platform::Scene scene;
    platform::VirtualClock clock;
    std::unique_ptr<platform::SimulatedAdService> service;
    std::shared_ptr<Recorder> loads = std::make_shared<Recorder>();
    std::shared_ptr<Recorder> shows = std::make_shared<Recorder>();
};

TEST_F(Simulated, ALoadAnswersLoadedThenCachedAfterItsDelay) {
    make();
    platform::RewardedVideoRequest request;
    request.unitId = "unit";
    service->load(request, loads);
    // 84 frames pass without an answer; the six that follow make 90, which is when both reports
    // are expected, in this order.
    seconds(1.4);
    EXPECT_TRUE(loads->reports.empty());
    seconds(0.1);
    EXPECT_EQ(loads->reports, (std::vector<AdReport>{AdReport::Loaded, AdReport::Cached}));
}

TEST_F(Simulated, AShowCoversTheScreenCountsDownAndClosesWhenThePlayerCloses) {
    make();
    loadAndWait();
    service->show("unit", shows);
    ASSERT_TRUE(overlay());
    // The overlay and its full countdown are there as soon as show returns, while the Shown report
    // still has to wait for a frame.
    EXPECT_EQ(countdown(), "5 秒");
    seconds(1.0 / 60);
    EXPECT_EQ(shows->reports, (std::vector<AdReport>{AdReport::Shown}));
    // With the frame before, 121 frames have passed, so about 2.98 of the five seconds remain. The
    // text reads 3, which means a started second is not dropped.
    seconds(2);
    EXPECT_EQ(countdown(), "3 秒");
    // The close button works at once; an early close is a skip, then the close.
    overlay()->find(platform::SimulatedAdService::kClose)->as<platform::Button>()->click();
    seconds(1.0 / 60);
    EXPECT_FALSE(overlay()) << "the overlay is gone";
    EXPECT_EQ(shows->reports, (std::vector<AdReport>{AdReport::Shown, AdReport::Skipped, AdReport::Closed}));
    // The video was used up: a second show fails.
    auto again = std::make_shared<Recorder>();
    // A fresh recorder keeps this failure apart from the three reports of the first show.
    service->show("unit", again);
    seconds(0.1);
    EXPECT_EQ(again->reports, (std::vector<AdReport>{AdReport::ShowFailed}));
}

TEST_F(Simulated, APlayedOutAdvertReportsCompletedAndVerifiedBeforeItsClose) {
    make();
    loadAndWait();
    service->show("unit", shows);
    // 306 frames, six more than the five-second countdown needs. Playing to the end does not close
    // the overlay, which countdown() still reads below.
    seconds(5.1);
    EXPECT_EQ(countdown(), "播放完毕");
    service->closeAdvert();
    seconds(0.1);
    EXPECT_EQ(shows->reports, (std::vector<AdReport>{AdReport::Shown, AdReport::Completed,
                                                     AdReport::RewardVerified, AdReport::Closed}));
}

// Each case pairs a mode with the load answer it should give. The show is expected to fail in all
// three: the first and last have no video, while the second has one cached and fails anyway.
TEST_F(Simulated, FailureModesAndShowsWithoutAVideo) {
    struct Case {
        platform::SimulatedAdMode mode;
        std::vector<AdReport> load;
        bool initialised;
    };
    const Case cases[] = {
        {platform::SimulatedAdMode::FailLoad, {AdReport::LoadFailed}, true},
        {platform::SimulatedAdMode::FailShow, {AdReport::Loaded, AdReport::Cached}, true},
        {platform::SimulatedAdMode::Ok, {AdReport::LoadFailed}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The new service is constructed before the assignment frees the old one, so for a moment
        // both exist on the same scene. make() is not used because it would always initialise.
        service = std::make_unique<platform::SimulatedAdService>(scene, clock,
                                                                 platform::SimulatedAdOptions{c.mode});
        if (c.initialised) service->initialise("app.Class");
        // New recorders for each case, so that reports from the previous case cannot satisfy or
        // spoil this one.
        loads = std::make_shared<Recorder>();
        shows = std::make_shared<Recorder>();
        loadAndWait();
        EXPECT_EQ(loads->reports, c.load);
        service->show("unit", shows);
        seconds(0.1);
        EXPECT_EQ(shows->reports, (std::vector<AdReport>{AdReport::ShowFailed}));
        EXPECT_FALSE(overlay());
    }
}

TEST_F(Simulated, AToastShowsForTwoSeconds) {
    make();
    service->toast("请先加载广告或等广告加载完成");
    // Looked up straight after the call with no frame in between, so the toast has to appear at
    // once.
    platform::Node* toast = scene.find(platform::SimulatedAdService::kToast);
    ASSERT_TRUE(toast && toast->visible);
    EXPECT_EQ(toast->find("text_AdToast")->as<platform::Label>()->text, "请先加载广告或等广告加载完成");
    seconds(1.9);
    EXPECT_TRUE(toast->visible);
    // 114 frames and then 12 bracket the two seconds, at 1.9 s and 2.1 s. The same pointer is read
    // after the toast ends, so the node must be hidden and not destroyed.
    seconds(0.2);
    EXPECT_FALSE(toast->visible);
}

// The result of report tells whether the unit has a listener for that kind of report: load reports
// need an earlier load, the others an earlier show.
TEST(ScriptedAds, ReportsGoToTheUnitsLastLoadOrShowAndNothingComesByItself) {
    platform::ScriptedAdService service;
    auto load = std::make_shared<Recorder>();
    auto show = std::make_shared<Recorder>();
    platform::RewardedVideoRequest request;
    request.unitId = "u";
    EXPECT_FALSE(service.report("u", AdEvent{AdReport::Cached, 0, {}})) << "no load yet";
    service.load(request, load);
    // The load just made does not count here, because Closed belongs to a show.
    EXPECT_FALSE(service.report("u", AdEvent{AdReport::Closed, 0, {}})) << "no show yet";
    service.show("u", show);
    // Draining after a load and a show yields nothing, unlike the simulated service, which answers
    // both by itself once time passes.
    service.deliverReports();
    EXPECT_TRUE(load->reports.empty() && show->reports.empty());
    EXPECT_TRUE(service.report("u", AdEvent{AdReport::Cached, 0, {}}));
    EXPECT_TRUE(service.report("u", AdEvent{AdReport::Closed, 0, {}}));
    service.deliverReports();
    EXPECT_EQ(load->reports, (std::vector<AdReport>{AdReport::Cached}));
    EXPECT_EQ(show->reports, (std::vector<AdReport>{AdReport::Closed}));
    // The unit keeps the request it was loaded with and a count of its shows, so a test can check
    // what the game asked for.
    EXPECT_EQ(service.unit("u").request, request);
    EXPECT_EQ(service.unit("u").shows, 1);
}

}  // namespace

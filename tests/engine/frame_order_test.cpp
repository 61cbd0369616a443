/*
 * Steps a small engine world frame by frame and checks the order in which handlers run, how timers
 * count down, and when creation, room changes, removal and deactivation take effect. The logging
 * types append tagged lines to one shared log, which a test clears after its setup so that just
 * the calls under test are compared. T_TimerWatch, T_Repeat and T_Eater keep their own counts,
 * read once step_frame has returned. Every test builds its own TestWorld.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_world.hpp"

namespace {

// Shared by all loggers, so entries stay from one test to the next until a test clears it.
std::vector<std::string> g_log;

struct T_Logger : engine::Instance {
    std::string tag = "a";
    void on_create() override { g_log.push_back(tag + ":create"); }
    void on_room_start() override { g_log.push_back(tag + ":room_start"); }
    void on_begin_step() override { g_log.push_back(tag + ":begin"); }
    void on_alarm(int t) override { g_log.push_back(tag + ":alarm" + std::to_string(t)); }
    void on_step() override { g_log.push_back(tag + ":step"); }
    void on_end_step() override { g_log.push_back(tag + ":end"); }
    void on_draw(engine::Canvas&) override { g_log.push_back(tag + ":draw"); }
    void on_draw_screen(engine::Canvas&) override { g_log.push_back(tag + ":screen"); }
    void on_destroy() override { g_log.push_back(tag + ":destroy"); }
    // An instance under the pointer is called twice, first with over false and then with over
    // true; one that is elsewhere gets the first call alone.
    void on_pointer(const engine::PointerEvent& e) override {
        g_log.push_back(tag + (e.over ? ":pointer_over" : ":pointer"));
    }
    void touch(engine::Instance&) { g_log.push_back(tag + ":contact"); }
};
const engine::TypeDef<T_Logger> logger_def{"T_Logger", "", [](auto& t) {
                                               // Registering the field by name is what lets a room
                                               // parameter set tag.
                                               t.field("tag", &T_Logger::tag);
                                               t.contact("T_Logger", &T_Logger::touch);
                                           }};

// A timer watcher that records, every step, what its timer 0 reads.
struct T_TimerWatch : engine::Instance {
    std::vector<int> seen;
    int fired = 0;
    void on_alarm(int) override { ++fired; }
    void on_step() override { seen.push_back(alarm[0]); }
};
const engine::TypeDef<T_TimerWatch> timer_def{"T_TimerWatch", ""};

struct T_NoHandler : engine::Instance {};
const engine::TypeDef<T_NoHandler> nohandler_def{"T_NoHandler", ""};

TEST(FrameOrder, PhasesRunInOrderForEveryInstance) {
    enginetest::TestWorld tw;
    auto* a = tw.make<T_Logger>(0, 0, tw.box32);
    a->set_timer(3, 1);
    auto* b = tw.make<T_Logger>(10, 10, tw.box32);
    b->tag = "b";
    g_log.clear();
    // The pointer goes down at (5, 5), inside the box of a but outside that of b, which starts at
    // (10, 10). So only a logs pointer_over.
    tw.world->step_frame({{engine::InputEvent::Kind::PointerDown, 0, 0, 0, 5, 5}});
    // A phase runs for both instances before the next one starts. The boxes overlap, which gives
    // one contact entry for each side, between the step and end phases.
    std::vector<std::string> expected = {"a:begin",        "b:begin",   "a:alarm3", "a:pointer",
                                         "a:pointer_over", "b:pointer", "a:step",   "b:step",
                                         "a:contact",      "b:contact", "a:end",    "b:end",
                                         "a:draw",         "b:draw",    "a:screen", "b:screen"};
    EXPECT_EQ(g_log, expected);
}

// Handlers a type takes from the class it derives from are its own: the phases still reach it,
// in creation order among the others, past instances that have no handlers at all.
struct T_LoggerChild : T_Logger {};
const engine::TypeDef<T_LoggerChild> logger_child_def{"T_LoggerChild", ""};

TEST(FrameOrder, InheritedHandlersRunInCreationOrderPastInstancesWithoutHandlers) {
    enginetest::TestWorld tw;
    tw.make<T_NoHandler>(500, 500, tw.box32);
    // The loggers stand at least 300 px apart, so their boxes do not touch and no contact entries
    // are expected.
    tw.make<T_Logger>(0, 0, tw.box32);
    tw.make<T_NoHandler>(600, 600, tw.box32);
    auto* c = tw.make<T_LoggerChild>(300, 300, tw.box32);
    c->tag = "c";
    auto* b = tw.make<T_Logger>(900, 900, tw.box32);
    b->tag = "b";
    g_log.clear();
    tw.world->step_frame();
    std::vector<std::string> expected = {"a:begin", "c:begin", "b:begin",  "a:step",   "c:step",
                                         "b:step",  "a:end",   "c:end",    "b:end",    "a:draw",
                                         "c:draw",  "b:draw",  "a:screen", "c:screen", "b:screen"};
    EXPECT_EQ(g_log, expected);
}

TEST(FrameOrder, TimerSetToOneReadsRunningForTheWholeNextFrame) {
    enginetest::TestWorld tw;
    auto* w = tw.world->create<T_TimerWatch>(0, 0);
    w->set_timer(0, 1);
    tw.world->step_frame();  // the timer phase lowers it to 0 and fires; the step still sees 0
    tw.world->step_frame();  // now it is stopped
    EXPECT_EQ(w->seen, (std::vector<int>{0, -1}));
    EXPECT_EQ(w->fired, 1);
}

// A reading of 0 marks the frame in which a timer runs out; the frame after it moves the timer to
// -1, where it stays. From 3 the readings are 2, 1, 0, -1, -1.
TEST(FrameOrder, TimerCountsDownWithoutHandlerAndStopsAfterReachingZero) {
    enginetest::TestWorld tw;
    auto* n = tw.world->create<T_NoHandler>(0, 0);
    n->set_timer(5, 3);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        tw.world->step_frame();
        seen.push_back(n->alarm[5]);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0, -1, -1}));
}

TEST(FrameOrder, TimerRestartedByItsHandlerKeepsRunning) {
    struct T_Repeat : engine::Instance {
        int fired = 0;
        void on_alarm(int t) override {
            ++fired;
            // The new value is not lowered again in the same frame. The timer therefore fires in
            // frames 2, 4 and 6 and still reads 2 after the sixth.
            set_timer(t, 2);
        }
    };
    static const engine::TypeDef<T_Repeat> def{"T_Repeat", ""};
    enginetest::TestWorld tw;
    auto* r = tw.world->create<T_Repeat>(0, 0);
    r->set_timer(1, 2);
    for (int i = 0; i < 6; ++i) tw.world->step_frame();
    EXPECT_EQ(r->fired, 3);
    EXPECT_EQ(r->alarm[1], 2);
}

TEST(CreationOrder, HandlerThenParametersThenStartCodeThenRoomStart) {
    enginetest::TestWorld tw;
    engine::RoomDef room;
    room.name = "rm_creation_order";
    for (std::string tag : {"p", "q"}) {
        engine::PlacedInstance placed;
        placed.type = "T_Logger";
        placed.params.push_back({"tag", tag});
        room.instances.push_back(placed);
    }
    tw.rooms.add(room);
    static const engine::RoomStart start{
        "rm_creation_order", [](engine::World& w) {
            g_log.push_back("start_code:" + std::to_string(w.count<T_Logger>()));
        }};
    g_log.clear();
    tw.world->enter_room("rm_creation_order");
    // The creation handler runs before the room's parameters, so it still sees the default tag.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:create", "a:create", "start_code:2",
                                               "p:room_start", "q:room_start"}));
}

TEST(Rooms, PersistentInstancesSurviveARoomChangeAndOthersEnd) {
    enginetest::TestWorld tw;
    auto* keep = tw.world->create<T_NoHandler>(0, 0);
    keep->persistent = true;
    // Ids are kept because the instance behind gone does not outlive the change; get() answers
    // nullptr for its id.
    auto kept = keep->id();
    auto gone = tw.world->create<T_NoHandler>(0, 0)->id();
    tw.world->goto_room("rm_test");
    tw.world->step_frame();
    EXPECT_NE(tw.world->get(kept), nullptr);
    EXPECT_EQ(tw.world->get(gone), nullptr);
    EXPECT_EQ(tw.world->count<T_NoHandler>(), 1);
}

struct T_Eater : engine::Instance {
    int eaten = 0;
    void eat(engine::Instance& other) {
        ++eaten;
        other.destroy();
    }
};
const engine::TypeDef<T_Eater> eater_def{"T_Eater", "",
                                         [](auto& t) { t.contact("T_NoHandler", &T_Eater::eat); }};

TEST(Removal, TakesEffectAtOnceForEveryQueryEvenDuringContacts) {
    enginetest::TestWorld tw;
    // All three boxes overlap. The eater made first has its turn first and destroys the food, so
    // the contact of the second must no longer happen, although it belongs to the same phase.
    auto* first = tw.make<T_Eater>(0, 0, tw.box32);
    auto* second = tw.make<T_Eater>(4, 4, tw.box32);
    auto* food = tw.make<T_NoHandler>(8, 8, tw.box16);
    const auto food_id = food->id();
    tw.world->step_frame();
    EXPECT_EQ(first->eaten, 1);
    EXPECT_EQ(second->eaten, 0);  // the food was gone before the second eater's turn
    EXPECT_EQ(tw.world->get(food_id), nullptr);
    EXPECT_EQ(tw.world->collision_point(10, 10, engine::type<T_NoHandler>()), nullptr);
}

TEST(Removal, DestroyedInstanceIsNotFoundByCountOrPointQuery) {
    enginetest::TestWorld tw;
    auto* a = tw.make<T_NoHandler>(0, 0, tw.box32);
    EXPECT_EQ(tw.world->collision_point(5, 5, engine::type<T_NoHandler>()), a);
    a->destroy();
    EXPECT_EQ(tw.world->count<T_NoHandler>(), 0);
    EXPECT_EQ(tw.world->collision_point(5, 5, engine::type<T_NoHandler>()), nullptr);
}

TEST(Activation, ByRegionSkipsHandlersAndQueriesUntilActivated) {
    enginetest::TestWorld tw;
    auto* near = tw.make<T_TimerWatch>(100, 100, tw.box32);
    auto* far = tw.make<T_TimerWatch>(3000, 100, tw.box32);
    // With false, what lies outside the region is switched off, here far at x = 3000. Its step is
    // not run and count() and point queries pass over it, though it still exists.
    tw.world->deactivate_region(engine::Rect{0, 0, 1000, 1000}, false);
    tw.world->step_frame();
    EXPECT_EQ(near->seen.size(), 1u);
    EXPECT_TRUE(far->seen.empty());
    EXPECT_EQ(tw.world->collision_point(3010, 110, engine::type<T_TimerWatch>()), nullptr);
    EXPECT_EQ(tw.world->count<T_TimerWatch>(), 1);
    // With true, what lies inside is switched on. The rectangle spans x from 2900 to 3400, and far
    // is found at once, without another frame.
    tw.world->activate_region(engine::Rect{2900, 0, 500, 500}, true);
    EXPECT_EQ(tw.world->collision_point(3010, 110, engine::type<T_TimerWatch>()), far);
}

}  // namespace

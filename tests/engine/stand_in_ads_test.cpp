/*
 * Checks when the engine's simulated banner and full-screen advertisements are visible, by drawing
 * them onto a recording canvas and looking for their text.
 */
#include <gtest/gtest.h>

#include "engine/services.hpp"
#include "support/recording_canvas.hpp"

namespace {

// Each call also uses up one frame of a running advertisement. The canvas is new every time, so
// text from earlier frames cannot count.
bool draws(engine::StandInAds& ads, std::string_view text) {
    testsupport::RecordingCanvas canvas;
    ads.update_and_draw(canvas);
    return canvas.shows(text);
}

TEST(StandInAds, TheBannerShowsFromItsAddUntilItsRemoval) {
    engine::StandInAds ads;
    EXPECT_FALSE(draws(ads, "ADVERTISEMENT"));
    ads.add_banner("banner");
    EXPECT_TRUE(draws(ads, "ADVERTISEMENT"));
    EXPECT_TRUE(draws(ads, "ADVERTISEMENT"));
    ads.remove_banner();
    EXPECT_FALSE(draws(ads, "ADVERTISEMENT"));
}

TEST(StandInAds, TheFullScreenAdvertisementCoversTheScreenForItsFramesOnceInitialised) {
    engine::StandInAds ads;
    ads.show_interstitial();
    EXPECT_FALSE(draws(ads, "FULL-SCREEN ADVERTISEMENT"));  // nothing loaded before init
    ads.init("unit");
    ASSERT_TRUE(ads.interstitial_ready());
    ads.show_interstitial();
    // Showing uses up the loaded advertisement; it is ready again once its frames have passed,
    // with no second init.
    EXPECT_FALSE(ads.interstitial_ready());
    for (int frame = 0; frame < engine::StandInAds::kInterstitialFrames; ++frame) {
        testsupport::RecordingCanvas canvas;
        ads.update_and_draw(canvas);
        ASSERT_TRUE(canvas.shows("FULL-SCREEN ADVERTISEMENT")) << frame;
        ASSERT_FALSE(canvas.rects.empty());
        EXPECT_EQ(canvas.rects.back().x2 - canvas.rects.back().x1, 1920);
    }
    EXPECT_FALSE(draws(ads, "FULL-SCREEN ADVERTISEMENT"));
    EXPECT_TRUE(ads.interstitial_ready());
    // The request made before init is logged too, although it showed nothing.
    EXPECT_EQ(ads.calls(),
              (std::vector<std::string>{"show_interstitial", "init unit", "show_interstitial"}));
}

}  // namespace

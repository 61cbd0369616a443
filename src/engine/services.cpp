/*
 * Names platforms and imitates an advertising network by logging calls and keeping a banner flag
 * and a frame countdown. Drawing also moves the countdown, so update_and_draw must run once a
 * frame for the timing to hold.
 */
#include "engine/services.hpp"

namespace engine {

const char* platform_name(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Desktop:
            return "desktop";
        case PlatformKind::Phone:
            return "phone";
        case PlatformKind::Console:
            return "console";
    }
    return "desktop";
}

void StandInAds::init(const std::string& unit) {
    calls_.push_back("init " + unit);
    initialised_ = true;
}

void StandInAds::add_banner(const std::string& unit) {
    calls_.push_back("add_banner " + unit);
    banner_ = true;
}

void StandInAds::remove_banner() {
    calls_.push_back("remove_banner");
    banner_ = false;
}

bool StandInAds::interstitial_ready() const {
    return initialised_ && interstitial_left_ == 0;
}

void StandInAds::show_interstitial() {
    calls_.push_back("show_interstitial");
    // Before init the call is logged but shows nothing; a second call while one is showing starts
    // the count again.
    if (initialised_) interstitial_left_ = kInterstitialFrames;
}

void StandInAds::use_real_ads(bool real) {
    calls_.push_back(real ? "real_ads" : "test_ads");
}

void StandInAds::update_and_draw(Canvas& canvas) {
    if (banner_) {
        canvas.rect(660, 990, 1260, 1080, Color::hex(0x3050C0), 0.9);
        canvas.text(960, 1035, "ADVERTISEMENT", kWhite, 1);
    }
    if (interstitial_left_ > 0) {
        // Counted down before drawing, so 180 gives exactly 180 drawn frames, the last with the
        // counter already at 0.
        --interstitial_left_;
        canvas.rect(0, 0, 1920, 1080, Color::hex(0x202840), 0.95);
        canvas.text(960, 540, "FULL-SCREEN ADVERTISEMENT", kWhite, 1, 2, 2);
    }
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/canvas.hpp"

namespace engine {

enum class PlatformKind { Desktop, Phone, Console };

const char* platform_name(PlatformKind kind);

struct DeviceServices {
    PlatformKind platform = PlatformKind::Desktop;
    int display_width = 1920, display_height = 1080;
    bool power_saving = true;
    bool orientation_locked = false;
};

// The mobile advertising service. The desktop form does nothing; the phone form used here
// stands in for a real network: it draws a visible banner and a full-screen advertisement
// and records every call, so the moments the game asks for them can be checked.
class Ads {
  public:
    virtual ~Ads() = default;
    virtual void init(const std::string& unit) = 0;
    virtual void add_banner(const std::string& unit) = 0;
    virtual void remove_banner() = 0;
    virtual bool interstitial_ready() const = 0;
    virtual void show_interstitial() = 0;
    virtual void use_real_ads(bool real) = 0;
    // Called once a frame after the screen draw.
    virtual void update_and_draw(Canvas& canvas) = 0;
    virtual bool showing_interstitial() const = 0;
    virtual const std::vector<std::string>& calls() const = 0;
};

class NoAds final : public Ads {
  public:
    void init(const std::string&) override {}
    void add_banner(const std::string&) override {}
    void remove_banner() override {}
    bool interstitial_ready() const override { return false; }
    void show_interstitial() override {}
    void use_real_ads(bool) override {}
    void update_and_draw(Canvas&) override {}
    bool showing_interstitial() const override { return false; }
    const std::vector<std::string>& calls() const override { return calls_; }

  private:
    std::vector<std::string> calls_;
};

class StandInAds final : public Ads {
  public:
    static constexpr int kInterstitialFrames = 180;

    void init(const std::string& unit) override;
    void add_banner(const std::string& unit) override;
    void remove_banner() override;
    bool interstitial_ready() const override;
    void show_interstitial() override;
    void use_real_ads(bool real) override;
    void update_and_draw(Canvas& canvas) override;
    bool showing_interstitial() const override { return interstitial_left_ > 0; }
    const std::vector<std::string>& calls() const override { return calls_; }

  private:
    std::vector<std::string> calls_;
    bool initialised_ = false;
    bool banner_ = false;
    int interstitial_left_ = 0;
};

}  // namespace engine

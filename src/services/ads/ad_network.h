// What an advertising service has to offer the game. Its notices must be raised on the main thread.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

enum class AdFormat { Video, Interstitial, Banner, Rectangle };

struct AdUnit {
  AdFormat format{};
  std::string id;
};

struct AdError {
  std::string code;  // its symbolic name
  std::string message;
  std::string details;
};

struct AdNotices {
  Signal<> loaded;
  Signal<const AdError&> loadFailed;
  Signal<> displayed;
  Signal<> displayFailed;
  Signal<> clicked;
  Signal<> rewarded;
  Signal<> hidden;
  Signal<> expanded;
  Signal<> collapsed;
  Signal<> revenuePaid;
};

class AdNetwork {
 public:
  enum class Place { BottomCenter, Center };

  virtual ~AdNetwork() = default;

  virtual void Start(std::string_view key) = 0;
  virtual void SetConsent(bool given) = 0;

  // Videos and interstitials are loaded anew for each showing.
  virtual void Load(const AdUnit& unit) = 0;
  virtual bool IsReady(const AdUnit& unit) const = 0;
  virtual void Show(const AdUnit& unit) = 0;

  // Banners and rectangles are made once, and then shown and hidden.
  virtual void CreateView(const AdUnit& unit, Place place, Color background) = 0;
  virtual void SetViewShown(const AdUnit& unit, bool shown) = 0;
  virtual Rect ViewArea(const AdUnit& unit) const = 0;

  AdNotices& NoticesOf(AdFormat format) { return notices[static_cast<size_t>(format)]; }

  Signal<> started;

 private:
  std::array<AdNotices, 4> notices;
};

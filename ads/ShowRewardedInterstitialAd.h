// The offer window of a rewarded interstitial; the switch asks the next scene's window to open.
#pragma once

class ShowRewardedInterstitialAd {
public:
    /// Set: the offer window opens at its start and clears the switch.
    static inline bool show = false;
};

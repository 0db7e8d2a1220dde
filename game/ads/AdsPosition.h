#pragma once
#include <string>

// Per format, the placement tag sent with that format's next paid-impression report.
class AdsPosition {
public:
    static inline std::string none;
    static inline std::string positionBanner;
    static inline std::string positionAppOpen;
    static inline std::string positionInterstitial;
    static inline std::string positionRewarded;
};

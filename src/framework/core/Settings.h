// What differs from one distribution of the game to another: content/Settings.json. It is read
// directly, because the login needs it before the asset system starts. A file that cannot be read
// is logged and leaves the values empty, which turns their features off.
#pragma once

#include <string>

namespace velmoria {

struct Settings {
    static const Settings& Current();

    std::string HostClass(const std::string& name) const { return hostPackage + "." + name; }

    std::string cipherKey;
    std::string totalLeaderboardId;
    std::string hostPackage;   ///< the Java package of the host application's classes
    std::string loginClass;    ///< the full name of the login kit's TapTapLogin
    std::string receiverName;  ///< the name under which the host addresses AdHandler
};

}  // namespace velmoria

// The data step of the start-up, and the loader of the language file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/core/UnityAllSceneSingleton.h"
#include "framework/text/TextData.h"

namespace velmoria {

class DataMgr : public UnityAllSceneSingletonVisible<DataMgr> {
public:
    /// Has nothing to wait for, so `callback` runs before it returns.
    void preload(std::function<void()> callback);

    /// The folder of a language's file; empty for a language without one.
    static std::string GetLanPath(std::string_view curLan);
    /// Hands the current language's file to the localization, then calls `action`, also when the
    /// file is missing.
    void ReloadJsons(std::function<void()> action);

private:
    legacy::TextData _textData;
};

}  // namespace velmoria

/*
 * Runs the start-up's data step through a queue, and loads the text file of the device's language.
 * For that, ReloadJsons maps the language code to a folder and hands the loaded text to the
 * localization.
 */
#include "framework/core/DataMgr.h"

#include "framework/assets/AddressableLoader.h"
#include "framework/core/QueueUtils.h"
#include "framework/text/LocalizationUtils.h"

namespace velmoria {

void DataMgr::preload(std::function<void()> callback) {
    QueueUtils queue("dataQueue");
    const auto finishAtOnce = [](const QueueUtils::Done& done) { done(); };
    queue.Eenqueue(finishAtOnce);
    queue.Eenqueue(finishAtOnce);
    queue.callback = std::move(callback);
    queue.asynRun(true);
}

std::string DataMgr::GetLanPath(std::string_view curLan) {
    if (curLan == LanguageType::Simplified_Chinese) return "Zh";
    if (curLan == LanguageType::Traditional_Chinese) return "Tw";
    if (curLan == LanguageType::English) return "En";
    if (curLan == LanguageType::Japanese) return "Ja";
    if (curLan == LanguageType::Korean) return "Ko";
    return "";
}

void DataMgr::ReloadJsons(std::function<void()> action) {
    // Read once and captured, so that the text is stored under the language it was loaded for,
    // even if the device's language changes during the load.
    const std::string code = LocalizationUtils::GetDeviceLanguage();
    AddressableLoader::Create().LoadRes<TextAsset>(
        GetLanPath(code), "/Localization.txt",
        [code, action = std::move(action)](AssetHandle<TextAsset> file) {
            if (file) {
                // Must come before ParseLanguageFile, which is given no text of its own.
                LocalizationUtils::SetLocalizationContent(code, file->text);
                LocalizationUtils::ParseLanguageFile();
                file.Release();
            }
            // Runs after the parse, so that `action` can already use the new texts.
            if (action) action();
        });
}

}  // namespace velmoria

/*
 * Forwards each call to the shared Store(), flushing after every write but not after a delete.
 */
#include "framework/data/ICacheUtils.h"

#include "engine/io/Store.h"

namespace velmoria {

void ICacheUtils::SetData(std::string_view key, std::string data) {
    Store().SetText(key, std::move(data));
    Store().Flush();
}

void ICacheUtils::SetData(std::string_view key, int data) {
    Store().SetInt(key, data);
    Store().Flush();
}

void ICacheUtils::SetData(std::string_view key, float data) {
    Store().SetFloat(key, data);
    Store().Flush();
}

// An absent key can be told from an empty text here, unlike in the number getters, where a stored
// -1 looks the same as no value.
std::optional<std::string> ICacheUtils::GetData(std::string_view key) {
    return Store().Text(key);
}

int ICacheUtils::GetDataInt(std::string_view key) {
    return Store().Int(key).value_or(-1);
}

float ICacheUtils::GetDataFloat(std::string_view key) {
    return Store().Float(key).value_or(-1);
}

void ICacheUtils::ClearData(std::string_view key) {
    Store().Delete(key);
}

}  // namespace velmoria

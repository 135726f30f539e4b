// Static access to the key-value store. Every write reaches the disk before it returns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmoria {

class ICacheUtils {
public:
    static void SetData(std::string_view key, std::string data);
    static void SetData(std::string_view key, int data);
    static void SetData(std::string_view key, float data);

    static std::optional<std::string> GetData(std::string_view key);
    /// -1 when the key is absent.
    static int GetDataInt(std::string_view key);
    static float GetDataFloat(std::string_view key);

    /// Does not flush.
    static void ClearData(std::string_view key);
};

}  // namespace velmoria

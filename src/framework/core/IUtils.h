// Small helpers for texts, numbers and the screen's size.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace velmoria {

class Node;

namespace IUtils {

/// The screen's size in the units of the canvas scaler on `tf`. Without a scaler, an error is
/// logged and the last size found is returned.
Vec2 GetScreen(const Node& tf);
bool IsIPad();
bool IsScreenAspectRatioIPad();
/// Where `targetParent` stands, in the space of the parent of `currentRectTransform`.
Vec2 ConvertAnchoredPosition(const Node& currentRectTransform, const Node& targetParent);

/// The numbers between the occurrences of `pattern`. A piece that is no number throws.
std::vector<float> strToNumArr(std::string_view str, std::string_view pattern);
std::vector<int> strToNumArrInt(std::string_view str, std::string_view pattern);
/// Cuts a text into lines of `line_font_num` characters; the last may be shorter.
std::vector<std::string> AddNewlineCharacter(std::string_view label_talk, int line_font_num);
std::string GetAgeStr(int age);
/// Whether they differ by less than 0.01.
bool CompareFloatNum(float num1, float num2);

struct KeyAndNumber {
    std::string key;
    std::string number;

    bool operator==(const KeyAndNumber&) const = default;
};

/// The first of the keys, each a regular expression, that is directly followed by digits.
std::optional<KeyAndNumber> ExtractKeyAndNumberByRegex(const std::string& input,
                                                       const std::vector<std::string>& keys);

}  // namespace IUtils
}  // namespace velmoria

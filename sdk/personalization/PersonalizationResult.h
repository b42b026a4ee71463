#pragma once
// The typed result of one personalisation rule: a JSON object read by key.
// Every getter gives its default when there is no parsed object, the key is
// missing or its value is null; a result whose text is not a JSON object
// still counts as a success but answers only defaults.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/JsonRecord.h"

namespace Veltra {

class PersonalizationResult {
public:
    // A member as a plain value: null, a text, a whole number, a number with
    // a fraction, a truth value, or (for arrays and objects) its JSON.
    using Value = std::variant<std::nullptr_t, std::string, int32_t, int64_t, double, float, bool, eng::Json>;
    using Data = std::map<std::string, Value, std::less<>>;

    PersonalizationResult(std::string ruleName, std::string json, bool success);
    static PersonalizationResult Failed(std::string ruleName);

    bool Success() const { return success_; }
    const std::string& RuleName() const { return ruleName_; }
    const std::string& RawJson() const { return rawJson_; }

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // Whole numbers keep their low 32 bits; fractions are cut toward zero
    // (beyond the int range they stop at its ends); texts are read in the
    // invariant culture in any number style; truth values give the default.
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    // A truth value as it is; anything else is true when its text is "true"
    // in any letter case.
    bool GetBool(std::string_view key, bool defaultValue) const;

    // The member converted by the JSON library; the default when it cannot be.
    template <typename T>
    T GetValue(std::string_view key, T defaultValue) const {
        if (!m_jObject) return defaultValue;
        auto it = m_jObject->find(key);
        if (it == m_jObject->end() || it->is_null()) return defaultValue;
        try {
            return it->template get<T>();
        } catch (const eng::Json::exception&) {
            return defaultValue;
        }
    }

    Data ToDictionary() const { return m_data ? *m_data : Data{}; }

private:
    // The value under key, none when there is nothing to read.
    const Value* Find(std::string_view key) const;

    bool success_ = false;
    std::string ruleName_;
    std::string rawJson_;
    std::optional<eng::Json> m_jObject;
    std::optional<Data> m_data;
};

}  // namespace Veltra

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Scrivano {

// Anything that can describe itself as text, carried by a metadata value without
// being turned into text until a handler needs it.
class StringConvertible
{
public:
    virtual ~StringConvertible() = default;
    virtual std::string description() const = 0;
};

class MetadataValue;

// Metadata of a line or a handler: text keys to values, kept in key order so that a
// description is always the same text.
using Metadata = std::map<std::string, MetadataValue>;

// One metadata value: a text, a self-describing object, a nested dictionary or a list.
// Values are immutable; copies share nested dictionaries and lists.
class MetadataValue
{
public:
    enum class Kind { string, stringConvertible, dictionary, array };

    MetadataValue(std::string text);
    MetadataValue(const char *text);
    MetadataValue(std::shared_ptr<const StringConvertible> object);
    MetadataValue(Metadata dictionary);
    MetadataValue(std::vector<MetadataValue> array);

    static MetadataValue string(std::string text) { return MetadataValue(std::move(text)); }
    static MetadataValue stringConvertible(std::shared_ptr<const StringConvertible> object)
    {
        return MetadataValue(std::move(object));
    }
    static MetadataValue dictionary(Metadata dictionary) { return MetadataValue(std::move(dictionary)); }
    static MetadataValue array(std::vector<MetadataValue> array) { return MetadataValue(std::move(array)); }

    Kind kind() const { return m_kind; }
    // The payload of each kind; empty (or null) for the other kinds.
    const std::string &stringValue() const { return m_text; }
    const std::shared_ptr<const StringConvertible> &object() const { return m_object; }
    const Metadata &dictionaryValue() const;
    const std::vector<MetadataValue> &arrayValue() const;

    // The value as text: a string as it is, an object by its own description, a
    // dictionary as "[key: value, ...]" in key order, a list as "[value, ...]".
    std::string description() const;

    friend bool operator==(const MetadataValue &a, const MetadataValue &b);

private:
    Kind m_kind;
    std::string m_text;
    std::shared_ptr<const StringConvertible> m_object;
    std::shared_ptr<const Metadata> m_dictionary;
    std::shared_ptr<const std::vector<MetadataValue>> m_array;
};

} // namespace Scrivano

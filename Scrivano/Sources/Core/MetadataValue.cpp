/*
 * Holds a metadata value as a kind plus the one payload that kind uses, and turns it into text on
 * demand. Dictionaries and lists sit behind shared pointers to const data, so copying a value is
 * cheap and no copy can change another. description() and operator== branch on the kind and
 * recurse into nested values.
 */
#include "Core/MetadataValue.h"

namespace Scrivano {

MetadataValue::MetadataValue(std::string text)
    : m_kind(Kind::string), m_text(std::move(text))
{
}

MetadataValue::MetadataValue(const char *text)
    : MetadataValue(std::string(text ? text : ""))
{
}

MetadataValue::MetadataValue(std::shared_ptr<const StringConvertible> object)
    : m_kind(Kind::stringConvertible), m_object(std::move(object))
{
}

MetadataValue::MetadataValue(Metadata dictionary)
    : m_kind(Kind::dictionary), m_dictionary(std::make_shared<const Metadata>(std::move(dictionary)))
{
}

MetadataValue::MetadataValue(std::vector<MetadataValue> array)
    : m_kind(Kind::array),
      m_array(std::make_shared<const std::vector<MetadataValue>>(std::move(array)))
{
}

// A reference is returned, so the fallback must outlive the call; a static empty map serves every
// value without a dictionary.
const Metadata &MetadataValue::dictionaryValue() const
{
    static const Metadata empty;
    return m_dictionary ? *m_dictionary : empty;
}

const std::vector<MetadataValue> &MetadataValue::arrayValue() const
{
    static const std::vector<MetadataValue> empty;
    return m_array ? *m_array : empty;
}

std::string MetadataValue::description() const
{
    switch (m_kind) {
    case Kind::string:
        return m_text;
    case Kind::stringConvertible:
        return m_object ? m_object->description() : std::string();
    case Kind::dictionary: {
        std::string text = "[";
        for (const auto &[key, value] : dictionaryValue()) {
            // Each entry adds at least ": ", so a size above 1 means one came before: a=1 and b=2
            // give "[a: 1, b: 2]".
            if (text.size() > 1)
                text += ", ";
            text += key + ": " + value.description();
        }
        return text + "]";
    }
    case Kind::array: {
        std::string text = "[";
        for (const MetadataValue &value : arrayValue()) {
            if (text.size() > 1)
                text += ", ";
            text += value.description();
        }
        return text + "]";
    }
    }
    return {};
}

bool operator==(const MetadataValue &a, const MetadataValue &b)
{
    // Kinds must match first: the string "1" never equals an object that describes itself as "1".
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case MetadataValue::Kind::string: return a.m_text == b.m_text;
    // Two different objects are equal when their descriptions are, so identity plays no part.
    case MetadataValue::Kind::stringConvertible: return a.description() == b.description();
    case MetadataValue::Kind::dictionary: return a.dictionaryValue() == b.dictionaryValue();
    case MetadataValue::Kind::array: return a.arrayValue() == b.arrayValue();
    }
    return false;
}

} // namespace Scrivano

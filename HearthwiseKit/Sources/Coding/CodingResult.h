/*
 * Holds either a value or a CodingError in one variant, so a result is never both; callers test
 * ok() before they touch value() or error().
 */
#pragma once

#include "Coding/CodingError.h"

#include <QtGlobal>

#include <utility>
#include <variant>

// A decoded or encoded value, or the error that prevented it.
template <typename T>
class CodingResult
{
public:
    // Both constructors are implicit, so a function can return a plain value or a plain error.
    CodingResult(T value) : m_content(std::move(value)) {}
    CodingResult(CodingError error) : m_content(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_content); }
    explicit operator bool() const { return ok(); }

    const T &value() const
    {
        // Where assertions are compiled out, std::get still throws on the wrong alternative.
        Q_ASSERT(ok());
        return std::get<T>(m_content);
    }
    T &value()
    {
        Q_ASSERT(ok());
        return std::get<T>(m_content);
    }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }

    const CodingError &error() const
    {
        Q_ASSERT(!ok());
        return std::get<CodingError>(m_content);
    }

private:
    std::variant<T, CodingError> m_content;
};

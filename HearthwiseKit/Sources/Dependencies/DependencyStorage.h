#pragma once

#include <QMutex>

#include <memory>
#include <typeindex>
#include <unordered_map>

// The services of one program, each stored under its type. The composition root
// fills it at start-up and hands it to MainDependenciesResolver; it owns the
// services for the life of the process.
class DependencyStorage
{
public:
    // Stores `value` under T, replacing any earlier entry, and answers it.
    template <typename T>
    std::shared_ptr<T> store(std::shared_ptr<T> value)
    {
        QMutexLocker lock(&m_mutex);
        m_values[std::type_index(typeid(T))] = value;
        return value;
    }

    // The value stored under T, or null.
    template <typename T>
    std::shared_ptr<T> safe() const
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_values.find(std::type_index(typeid(T)));
        if (found == m_values.end())
            return nullptr;
        return std::static_pointer_cast<T>(found->second);
    }

private:
    mutable QMutex m_mutex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_values;
};

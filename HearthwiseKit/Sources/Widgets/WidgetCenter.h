#pragma once

#include <QString>

#include <atomic>
#include <optional>

// Asks the widget host to reload every widget timeline. The host watches a stamp file
// in the app group; any program touches it, from any thread, after a change that the
// widgets may show.
class WidgetCenter
{
public:
    static WidgetCenter &shared();

    void reloadAllTimelines();

    // The file the widget host watches.
    static QString stampPath();
    // The widgets the user placed, as the widget host keeps them.
    static QString configurationsPath();
    // How many widgets are placed: 0 when none ever was, nothing when the host's file
    // cannot be read.
    static std::optional<int> currentConfigurationCount();
    // Reloads asked for by this process, for tests and diagnostics.
    quint64 reloadCount() const { return m_reloads.load(); }

private:
    WidgetCenter() = default;

    std::atomic<quint64> m_reloads{0};
};

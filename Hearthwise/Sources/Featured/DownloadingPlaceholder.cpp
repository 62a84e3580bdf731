#include "Featured/DownloadingPlaceholder.h"

bool DownloadingPlaceholder::syncEnabledPublished(bool enabled, State currentState, bool recipesEmpty)
{
    if (m_syncEnabled == enabled)
        return false;
    m_syncEnabled = enabled;
    // Switching on follows the sync state from its current value, as a fresh
    // subscription would.
    return enabled ? syncStatePublished(currentState, recipesEmpty) : assign(false);
}

bool DownloadingPlaceholder::syncStatePublished(State state, bool recipesEmpty)
{
    if (m_syncEnabled != true)
        return false;
    return assign(state == State::inProgress && recipesEmpty);
}

bool DownloadingPlaceholder::assign(bool value)
{
    if (m_value == value)
        return false;
    m_value = value;
    return true;
}

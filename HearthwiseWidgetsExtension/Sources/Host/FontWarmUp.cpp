#include "FontWarmUp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace Widgets {

FontWarmUp::FontWarmUp()
    : m_thread([] {
          (void)QFontDatabase::families();
          // The application font's match and fallbacks are kept for every thread; the
          // font engine made here is this thread's own and is not reused.
          (void)QFontMetricsF(QFont()).height();
      })
{
}

FontWarmUp::~FontWarmUp()
{
    m_thread.join();
}

} // namespace Widgets

#pragma once

#include <QJSEngine>
#include <QQmlEngine>

// How QML reaches a registered service: a small wrapper per service in the QML module
// that shows it, whose instance the composition root sets. The services themselves
// know nothing of QML.
//
//   struct SettingsServiceForeign : QmlServiceSingleton<SettingsService>
//   {
//       Q_GADGET
//       QML_FOREIGN(SettingsService)
//       QML_SINGLETON
//       QML_NAMED_ELEMENT(SettingsService)
//   };
//   // main.cpp, before the QML loads:
//   SettingsServiceForeign::setInstance(settingsService.get());
//
// Only for targets that link Qt Qml; the kit itself does not.
template <typename Service>
struct QmlServiceSingleton
{
    static void setInstance(Service *service) { s_instance = service; }
    static Service *instance() { return s_instance; }

    // Called by the QML engine on first use of the singleton.
    static Service *create(QQmlEngine *, QJSEngine *engine)
    {
        if (!s_instance)
            qFatal("QML asked for the service %s before the program set it", Service::staticMetaObject.className());
        Q_ASSERT(engine->thread() == s_instance->thread());
        // The program owns the service; the engine must never delete it.
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
        return s_instance;
    }

private:
    static inline Service *s_instance = nullptr;
};

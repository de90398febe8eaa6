#pragma once

#include <QString>
#include <QStringList>

// Named looks for the whole application: a Qt style with a palette of the skin's colours.
// The names are the ones stored under "Skin" in the settings.

inline const QString DefaultSkinName = QStringLiteral("Office 2007 blue");

// In menu order.
QStringList SkinNames();
// Applies the named skin to the application; an unknown name applies the default skin.
// Returns the name of the skin applied.
QString ApplySkin(const QString &name);
// The skin applied last; the default skin's name before any was applied.
QString CurrentSkin();

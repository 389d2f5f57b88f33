// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME's settings as dconf keeps them on disk (a GVDB file), read without
// dconf's client library: that library opens a file of its own for writing
// and brings GIO's module loading into the start, for the two settings the
// window asks for.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace quendrix {

// A GVDB file's contents, as read.
class DconfDatabase {
public:
    explicit DconfDatabase(QByteArray contents);

    // The value at `key` ("/org/gnome/desktop/a11y/interface/high-contrast")
    // where it is a boolean or a string; an invalid QVariant where the file
    // has no such key, holds another type, or is no GVDB file at all.
    [[nodiscard]] QVariant value(QStringView key) const;

private:
    [[nodiscard]] bool keyIs(quint32 index, QByteArrayView key, int depth) const;

    QByteArray m_contents;
    quint32 m_items = 0; // where the root table's items start
    quint32 m_itemCount = 0;
};

// The user's own settings database, where dconf keeps it.
[[nodiscard]] QString dconfUserDatabasePath();

} // namespace quendrix

// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dconfdatabase.h"

#include <QDir>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>

namespace quendrix {

// GVDB's layout, little-endian as dconf writes it: a header naming the root
// hash table; the table's bloom filter and buckets, then its items. Each
// item holds the last part of its key and its parent item, which holds the
// part before (a key's folder).
namespace {
constexpr quint32 kSignature0 = 0x72615647; // "GVar"
constexpr quint32 kSignature1 = 0x746e6169; // "iant"
constexpr quint32 kNoParent = 0xffffffff;
constexpr quint32 kHeaderSize = 24;
constexpr quint32 kTableHeaderSize = 8;
constexpr quint32 kBloomWordsMask = (1u << 27) - 1;
// A folder is at most a few levels deep; a loop of parents in a broken
// file ends here.
constexpr int kMaxDepth = 64;

struct Item {
    quint32 hash;
    quint32 parent;
    quint32 keyStart;
    quint16 keySize;
    char type;
    char unused;
    quint32 valueStart;
    quint32 valueEnd;
};
static_assert(sizeof(Item) == 24);

// Byte by byte, from a place the caller has checked: read as one 32-bit
// word, GCC 12's sanitizer build sees the empty array's one byte behind an
// empty QByteArray and warns of reading past it (-Warray-bounds).
quint32 word(const QByteArray &bytes, quint32 at)
{
    quint32 value = 0;
    for (quint32 i = 4; i-- > 0;)
        value = value << 8 | quint8(bytes[qsizetype(at + i)]);
    return value;
}
} // namespace

DconfDatabase::DconfDatabase(QByteArray contents) : m_contents(std::move(contents))
{
    const auto size = quint32(m_contents.size());
    if (size < kHeaderSize || word(m_contents, 0) != kSignature0 || word(m_contents, 4) != kSignature1)
        return;
    const quint32 start = word(m_contents, 16), end = word(m_contents, 20);
    if (start > end || end > size || end - start < kTableHeaderSize)
        return;
    const quint64 bloomWords = word(m_contents, start) & kBloomWordsMask;
    const quint64 buckets = word(m_contents, start + 4);
    const quint64 items = start + kTableHeaderSize + 4 * (bloomWords + buckets);
    if (items > end)
        return;
    m_items = quint32(items);
    m_itemCount = quint32((end - items) / sizeof(Item));
}

namespace {
// Item `index` of the table whose items start at `items`.
Item itemAt(const QByteArray &contents, quint32 items, quint32 index)
{
    Item read;
    std::memcpy(&read, contents.constData() + items + index * sizeof(Item), sizeof(Item));
    read.hash = qFromLittleEndian(read.hash);
    read.parent = qFromLittleEndian(read.parent);
    read.keyStart = qFromLittleEndian(read.keyStart);
    read.keySize = qFromLittleEndian(read.keySize);
    read.valueStart = qFromLittleEndian(read.valueStart);
    read.valueEnd = qFromLittleEndian(read.valueEnd);
    return read;
}
} // namespace

// Whether item `index`, with its parents before it, spells `key`.
bool DconfDatabase::keyIs(quint32 index, QByteArrayView key, int depth) const
{
    if (index >= m_itemCount)
        return false;
    const Item it = itemAt(m_contents, m_items, index);
    if (depth > kMaxDepth || quint64(it.keyStart) + it.keySize > quint64(m_contents.size()))
        return false;
    const QByteArrayView part(m_contents.constData() + it.keyStart, it.keySize);
    if (!key.endsWith(part))
        return false;
    const QByteArrayView before = key.first(key.size() - part.size());
    const quint32 parent = it.parent;
    if (parent == kNoParent)
        return before.isEmpty();
    return keyIs(parent, before, depth + 1);
}

QVariant DconfDatabase::value(QStringView key) const
{
    const QByteArray wanted = key.toUtf8();
    // A user's database holds a few hundred keys: a look at each costs less
    // than getting GVDB's hash exactly right.
    for (quint32 index = 0; index < m_itemCount; ++index) {
        if (!keyIs(index, wanted, 0))
            continue;
        const Item it = itemAt(m_contents, m_items, index);
        if (it.type != 'v' || it.valueStart > it.valueEnd || it.valueEnd > quint32(m_contents.size()))
            return {};
        // A GVariant of type "v": the value's bytes, a zero, the value's type.
        const QByteArrayView variant(m_contents.constData() + it.valueStart, it.valueEnd - it.valueStart);
        const qsizetype zero = variant.lastIndexOf('\0');
        if (zero < 0)
            return {};
        const QByteArrayView type = variant.sliced(zero + 1), data = variant.first(zero);
        if (type == "b" && data.size() == 1)
            return data[0] != 0;
        if (type == "s" && data.endsWith('\0'))
            return QString::fromUtf8(data.chopped(1));
        return {};
    }
    return {};
}

// dconf's own rule: the "user" database in the user's configuration folder.
// A profile that names another (DCONF_PROFILE) is a kiosk's, not a pupil's.
QString dconfUserDatabasePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("dconf/user");
}

} // namespace quendrix

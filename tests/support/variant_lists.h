#pragma once

#include <QVariantList>

// `count` numbers from `from` up, as the bridge passes lists.
inline QVariantList range(int from, int count) {
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(from + i);
    return list;
}

/*
 * Keeps key assignments and the scroll swap in the current profile and, when a device handle is
 * set, also sends them to the device. Each setter writes the profile first, so the profile changes
 * even when no device is attached.
 */
#include "key_assignment.h"

#include "byte_lists.h"
#include "device_link.h"
#include "hid_thread.h"
#include "profile_store.h"

namespace {
const QString kMousePrefix = QStringLiteral("keydefine_R8/");
const QString kKeyboardPrefix = QStringLiteral("keydefine/");
const QString kScrollSwap = QStringLiteral("keydefine_R8/scrollswap");
constexpr int kMouseKeys = 16;
constexpr int kKeyboardKeys = 126;
constexpr unsigned char kScrollSwapBit = 0x40;
} // namespace

// Device types other than mouse and keyboard have no key prefix, so they get an empty list instead
// of a read under a bare matrixId key.
QVariantList KeyAssignment::keyDefine(const QVariant &matrixId) const {
    const int type = DeviceType::of(m_hid);
    const QString prefix = type == DeviceType::kMouse      ? kMousePrefix
                           : type == DeviceType::kKeyboard ? kKeyboardPrefix
                                                           : QString();
    if (prefix.isEmpty())
        return {};
    return settingsList(m_store.read(prefix + matrixId.toString()));
}

void KeyAssignment::storeMatrix(const QString &prefix, int keyCount, const QVariantList &matrix) {
    // One edit: the matrix is written once, not once per key.
    const ProfileStore::Edit edit(m_store);
    // Key n takes matrix entries 4n..4n+3, and missing entries are 0: with a 10-entry matrix, key
    // 2 gets entries 8 and 9, then 0 and 0.
    for (int n = 0; n < keyCount; ++n) {
        QVariantList record;
        for (int i = 4 * n; i < 4 * n + 4; ++i)
            record.append(i < matrix.size() ? matrix[i] : QVariant(0));
        m_store.write(prefix + QString::number(n), record);
    }
}

void KeyAssignment::setMouseKeyMatrix(const QVariantList &matrix) {
    storeMatrix(kMousePrefix, kMouseKeys, matrix);
    // 16 keys of 4 entries each make the 64 of the block.
    auto block = toBlock<64>(matrix);
    if (m_hid)
        m_hid->hid_12H_SetKeyMatrix(block.data());
}

void KeyAssignment::setKeyboardKeyMatrix(const QVariantList &matrix) {
    storeMatrix(kKeyboardPrefix, kKeyboardKeys, matrix);
    // 126 keys of 4 entries each fill 504 of the 512.
    auto block = toBlock<512>(matrix);
    if (m_hid)
        m_hid->hid_0DH_SetKeyMatrix(block.data());
}

void KeyAssignment::setScrollPinSwap(bool isSwap) {
    m_store.write(kScrollSwap, isSwap);
    if (!m_hid)
        return;
    // The set call also needs the report rate, so the rate is read and sent back unchanged. Only
    // the swap bit of option1 changes: 0x05 becomes 0x45 when swapping and goes back to 0x05 when
    // not.
    unsigned char type = 0, option1 = 0, option2 = 0, rate = 0;
    m_hid->hid_83H_GetFunctionOption(type, option1, option2);
    m_hid->hid_81H_GetReportRate(rate);
    option1 = isSwap ? (option1 | kScrollSwapBit) : (option1 & ~kScrollSwapBit);
    m_hid->hid_03H_SetFunctionOption(type, rate, option1, option2);
}

bool KeyAssignment::scrollPinSwap() const {
    return m_store.read(kScrollSwap, false).toBool();
}

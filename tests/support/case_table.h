#pragma once

#include <QFile>
#include <QJSEngine>
#include <QVariantList>

// The `cases` of a table in tests/data/ that a page's Qt Quick test reads too, so that the
// C++ side is held to the same rows. Empty, with `*error` set, when the file does not load.
inline QVariantList caseTable(const QString &name, QString *error) {
    QFile file(qEnvironmentVariable("R8_SOURCE_DIR") + "/tests/data/" + name);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + ": " + file.errorString();
        return {};
    }
    QJSEngine engine;
    const QJSValue result = engine.evaluate(QString::fromUtf8(file.readAll()), file.fileName());
    if (result.isError()) {
        *error = result.toString();
        return {};
    }
    return engine.globalObject().property("cases").toVariant().toList();
}

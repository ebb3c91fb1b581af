#pragma once

#include "cli_status.h"

#include <QString>
#include <QStringList>

class Arguments;
class Cli;
struct CliCommand;
class QTextStream;

// One run of r8ctl. `arguments` as QCoreApplication::arguments() gives them (program name
// first); `programFolder` is where modules/ lies, and becomes the current directory for the
// run (the previous one comes back afterwards). Returns the exit code: 0 done, 1 device or
// handshake failure, 2 bad usage or bad input.
int runR8ctl(const QStringList &arguments, const QString &programFolder, QTextStream &out,
             QTextStream &err);

// A command on `cli` to its end, as a run does it: the command, then the device work waited
// for, the files committed and the transfers judged.
Status runToEnd(Cli &cli, const CliCommand &command, Arguments &args);

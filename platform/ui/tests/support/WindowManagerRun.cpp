#include "platform/ui/tests/support/WindowManagerRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

const char *const UnderWindowManagerVariable = "WHRLN_UNDER_WINDOW_MANAGER";

void RunChild(const QProcessEnvironment &Environment, const QString &Filter)
{
  QProcess child;
  child.setProcessEnvironment(Environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + Filter});
  const bool finished = child.waitForFinished(120000);
  const QByteArray output = child.readAll();
  EXPECT_TRUE(finished);
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace

bool UnderWindowManager()
{
  return !qEnvironmentVariableIsEmpty(UnderWindowManagerVariable);
}

void RunUnderWindowManager(const QString &Filter)
{
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  const QString openbox = QStandardPaths::findExecutable("openbox");
  ASSERT_FALSE(xvfb.isEmpty());
  ASSERT_FALSE(openbox.isEmpty());
  // The server must not reset when its last client leaves: a client that connects meanwhile is
  // dropped, and dies of SIGPIPE on its first request. Only the display number is read from the
  // helpers; what else they print goes to the test's own output, so that no pipe of ours fills
  // while the child runs.
  QProcess server;
  server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server.start(xvfb, {"-displayfd", "1", "-noreset", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
  ASSERT_TRUE(server.waitForReadyRead(10000)) << "no display from Xvfb";
  const QString display = ":" + QString::fromLatin1(server.readLine()).trimmed();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display);
  environment.remove("XAUTHORITY");
  QProcess manager;
  manager.setProcessEnvironment(environment);
  manager.setProcessChannelMode(QProcess::ForwardedChannels);
  manager.start(openbox, {"--sm-disable"});
  if (manager.waitForStarted()) {
    environment.insert(UnderWindowManagerVariable, "1");
    RunChild(environment, Filter);
  } else {
    ADD_FAILURE() << "openbox did not start";
  }
  manager.terminate();
  manager.waitForFinished();
  server.terminate();
  server.waitForFinished();
}

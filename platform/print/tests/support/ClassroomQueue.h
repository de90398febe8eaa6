#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// A print job as the queue was given it.
struct TQueuedJob {
  QString Title;
  QString Media;
  // The IPP value: 3 portrait, 4 landscape, 0 when the job names none.
  int Orientation = 0;
  // The document as spooled.
  QString Document;
};

// A CUPS scheduler of the test's own, on a socket in a folder of its own, with one queue, the
// default printer while it runs. The queue is stopped, so that every job stays in it as it was
// given and no backend runs.
class TClassroomQueue {
public:
  TClassroomQueue();
  ~TClassroomQueue();
  TClassroomQueue(const TClassroomQueue &) = delete;
  TClassroomQueue &operator=(const TClassroomQueue &) = delete;

  static QString Name() { return "Classroom"; }
  // Empty when the scheduler runs, else why it does not.
  QString Failure() const { return FFailure; }
  // The jobs given so far, oldest first.
  std::vector<TQueuedJob> Jobs() const;

private:
  void WriteConfiguration() const;
  QString Path(const QString &name) const { return FDir.filePath(name); }

  QTemporaryDir FDir;
  QProcess FScheduler;
  QString FFailure;
};

#pragma once

#include <QString>

#include <memory>

class QLockFile;

// A lock named across processes of the same user, held for the life of the object (the
// program's life when it is made at start-up). A lock left by a process that died is taken over.
class TNamedMutex {
public:
  explicit TNamedMutex(const QString &name);
  ~TNamedMutex();
  TNamedMutex(const TNamedMutex &) = delete;
  TNamedMutex &operator=(const TNamedMutex &) = delete;

  // False when another living process holds the lock.
  bool Acquired() const { return FAcquired; }

private:
  std::unique_ptr<QLockFile> FLock;
  bool FAcquired = false;
};

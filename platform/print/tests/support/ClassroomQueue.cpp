/*
 * Runs a private CUPS scheduler for the print tests. The constructor writes its configuration into
 * a temporary folder, starts cupsd in the foreground and waits for its log to report that it is
 * listening. It then points both the environment and the CUPS library at the scheduler's local
 * socket. The destructor undoes that pointing before stopping the process. Jobs asks the scheduler
 * over IPP for every job on the single queue and maps each job to the spool file holding its
 * document, so tests can read what was sent.
 */
#include "platform/print/tests/support/ClassroomQueue.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cups/cups.h>

#include <algorithm>

namespace {

// A printer that takes PDF as it comes, on the four common papers, A4 by default.
const char *const Ppd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "CLASSRM.PPD"
*Manufacturer: "Test"
*Product: "(Classroom)"
*ModelName: "Classroom printer"
*ShortNickName: "Classroom printer"
*NickName: "Classroom printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A3/A3: "18 18 824 1173"
*ImageableArea A4/A4: "18 18 577 824"
*ImageableArea A5/A5: "18 18 402 577"
*ImageableArea Letter/US Letter: "18 18 594 774"
*DefaultPaperDimension: A4
*PaperDimension A3/A3: "842 1191"
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
*PaperDimension Letter/US Letter: "612 792"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";

// Succeeds only when the file opens and every UTF-8 byte is written.
bool WriteFile(const QString &path, const QString &text)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

QString Text(ipp_attribute_t *attribute)
{
  // A missing or non-text value reads as an empty string.
  const char *text = ippGetString(attribute, 0, nullptr);
  return text ? QString::fromUtf8(text) : QString();
}

}  // namespace

TClassroomQueue::TClassroomQueue()
{
  // Only these two folders are searched, not PATH.
  const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin"});
  if (cupsd.isEmpty()) {
    // Returning here leaves FFailure set and no scheduler started; tests check Failure before
    // using the queue.
    FFailure = "cupsd is not installed";
    return;
  }
  WriteConfiguration();
  FScheduler.setProcessChannelMode(QProcess::MergedChannels);
  // -f keeps cupsd in the foreground as a child process this object can stop. -c and -s make it
  // use the files written just above instead of the system's files.
  FScheduler.start(cupsd, {"-f", "-c", Path("cupsd.conf"), "-s", Path("cups-files.conf")});
  // The scheduler logs to its output; it takes clients once it says it listens.
  QByteArray log;
  // waitForReadyRead returns false on its timeout or when the process ends, and either case ends
  // the wait with the log read so far.
  while (!log.contains("Listening to") && FScheduler.waitForReadyRead())
    log += FScheduler.readAll();
  if (!log.contains("Listening to")) {
    FFailure = "cupsd did not start: " + QString::fromUtf8(log);
    return;
  }
  // The variable covers clients that read the environment, such as child processes, and
  // cupsSetServer covers the CUPS library calls made here.
  qputenv("CUPS_SERVER", Path("cups.sock").toUtf8());
  cupsSetServer(Path("cups.sock").toUtf8().constData());
}

TClassroomQueue::~TClassroomQueue()
{
  // Clearing the override first returns libcups to its default server before the scheduler goes
  // away.
  cupsSetServer(nullptr);
  qunsetenv("CUPS_SERVER");
  if (FScheduler.state() != QProcess::NotRunning) {
    FScheduler.terminate();
    FScheduler.waitForFinished();
  }
}

// The folders must exist before cupsd reads cups-files.conf, which points RequestRoot, CacheDir,
// StateDir and TempDir into them.
void TClassroomQueue::WriteConfiguration() const
{
  for (const char *folder : {"ppd", "spool", "cache", "state"})
    QDir(FDir.path()).mkdir(folder);
  WriteFile(Path("ppd/" + Name() + ".ppd"), Ppd);
  // The scheduler listens on a socket path inside the temporary folder instead of a network port.
  // The policy hides no job values, which lets Jobs read job names and media.
  WriteFile(Path("cupsd.conf"), QString("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\n"
                                        "DefaultAuthType None\n<Location />\nOrder allow,deny\nAllow all\n"
                                        "</Location>\n<Policy default>\nJobPrivateAccess all\n"
                                        "JobPrivateValues none\n<Limit All>\nOrder deny,allow\n</Limit>\n"
                                        "</Policy>\n")
                                    .arg(Path("cups.sock")));
  WriteFile(Path("cups-files.conf"),
            QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                    "TempDir %1/spool\nErrorLog stderr\nAccessLog /dev/null\nPageLog /dev/null\n"
                    "Printcap %1/printcap\nSystemGroup root\n")
                .arg(FDir.path()));
  // The queue is written as the default printer, with /dev/null as its device and in the stopped
  // state, so jobs stay spooled.
  WriteFile(Path("printers.conf"), QString("<DefaultPrinter %1>\nInfo Classroom printer\nDeviceURI file:///dev/null\n"
                                           "State Stopped\nAccepting Yes\nShared No\n</DefaultPrinter>\n")
                                       .arg(Name()));
}

std::vector<TQueuedJob> TClassroomQueue::Jobs() const
{
  // Asks for all jobs, finished ones included, and only the four attributes read below.
  ipp_t *request = ippNewRequest(IPP_OP_GET_JOBS);
  const QByteArray printer = "ipp://localhost/printers/" + Name().toUtf8();
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
  const char *const wanted[] = {"job-id", "job-name", "media", "orientation-requested"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
  // cupsDoRequest consumes the request. Its response can be null when the scheduler is
  // unreachable; the loop then finds no attribute, and no jobs come back.
  ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  // Each job's attributes are a group of their own, in no set order.
  std::vector<TQueuedJob> jobs;
  bool newGroup = true;
  for (ipp_attribute_t *a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
    // Unnamed attributes separate groups, and non-job groups hold the operation's own attributes.
    // Either one makes the next job attribute start a new job.
    if (!ippGetName(a) || ippGetGroupTag(a) != IPP_TAG_JOB) {
      newGroup = true;
      continue;
    }
    if (newGroup)
      jobs.emplace_back();
    newGroup = false;
    const QString name = QString::fromUtf8(ippGetName(a));
    if (name == "job-id")
      jobs.back().Document = Path(QString("spool/d%1-001").arg(ippGetInteger(a, 0), 5, 10, QChar('0')));
    else if (name == "job-name")
      jobs.back().Title = Text(a);
    else if (name == "media")
      jobs.back().Media = Text(a);
    else if (name == "orientation-requested")
      jobs.back().Orientation = ippGetInteger(a, 0);
  }
  ippDelete(response);
  // Zero padding makes the names sort as the ids do, for ids of up to five digits, so the list is
  // oldest first.
  std::sort(jobs.begin(), jobs.end(), [](const TQueuedJob &a, const TQueuedJob &b) { return a.Document < b.Document; });
  return jobs;
}

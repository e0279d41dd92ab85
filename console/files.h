#pragma once
// Files in the league folder: sequential text files of quoted items and
// random files of fixed-length records. Names are the short names the
// programs quote; any case on disk, and a drive letter such as "B:", name the
// same file in the league folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/file_system.h"

namespace console {

// Whether two file names are the same name in any case, as the programs
// quote them.
bool SameFileName(std::string_view a, std::string_view b);

// All of the bytes to the file, however many writes it takes; a failure
// ends the program as a write failure.
void WriteAll(FileSystem& system, int fd, std::string_view bytes);

// One item of a sequential line: a text (written in quotes) or a number.
struct Item {
  enum class Kind { Text, Number };
  Kind kind;
  std::string text;
  double number = 0;

  Item(const char* t) : kind(Kind::Text), text(t) {}
  Item(std::string t) : kind(Kind::Text), text(std::move(t)) {}
  Item(std::string_view t) : kind(Kind::Text), text(t) {}
  Item(double n) : kind(Kind::Number), number(n) {}
  Item(float n) : kind(Kind::Number), number(n) {}
  Item(int n) : kind(Kind::Number), number(n) {}
};

// Reads items from a sequential file, as the programs wrote them.
class SeqReader {
 public:
  explicit SeqReader(std::string content) : data_(std::move(content)) {}
  bool AtEnd() const;
  std::string ReadText();   // fails with "Input past end of file" at the end
  double ReadNumber();
  // The rest of the line exactly as stored, commas and blanks included.
  std::string ReadLine();

 private:
  std::string ReadRaw(bool& quoted);
  std::string data_;
  std::size_t pos_ = 0;
};

// One line of items as a sequential file holds it, its line end included.
std::string SeqLine(const std::vector<Item>& items);

// Writes lines of items. A file opened for writing replaces the old one only
// when Close succeeds; until then the old file stays whole on disk. A writer
// dropped without Close leaves the old file as it was.
class SeqWriter {
 public:
  SeqWriter(FileSystem& system, std::filesystem::path target, bool append);
  SeqWriter(SeqWriter&&) noexcept;
  ~SeqWriter();
  void WriteItems(const std::vector<Item>& items);
  void Close();

 private:
  FileSystem* system_;
  std::filesystem::path target_;
  bool append_;
  std::string pending_;
  bool open_ = true;
};

// A random file of records of one length, numbered from 1. Each write
// reaches the disk before it returns unless the file is opened for a batch.
class RandomFile {
 public:
  enum class Sync { EachWrite, OnClose };
  // Opened by a program that holds the folder, or by a reader that does
  // not: the reader makes no file, and leaves a write journal found beside
  // the file to the program whose write it may be (or to the next start),
  // never putting its old bytes back under that program.
  enum class Access { Holder, Reader };
  RandomFile() = default;
  RandomFile(FileSystem& system, const std::filesystem::path& path, int recordLength, Sync sync,
             Access access = Access::Holder);
  RandomFile(RandomFile&&) noexcept;
  RandomFile& operator=(RandomFile&&) noexcept;
  ~RandomFile();

  bool IsOpen() const { return fd_ >= 0; }
  // Opened in a folder that refuses writes: it can only be read.
  bool IsReadOnly() const { return readOnly_; }
  int RecordLength() const { return length_; }
  // Whole records only: a torn last record is not counted.
  long RecordCount() const;
  // Record n as bytes; a record past the end reads as zero bytes.
  std::string ReadRecord(long n) const;
  // Records first to first + count - 1 in one read, into bytes; records past
  // the end read as zero bytes. Gives how many were in the file.
  long ReadRecords(long first, long count, std::string& bytes) const;
  // Writes record n, extending the file when n is one past its end. A write
  // that fails leaves the file as it was: an extension is cut back.
  void WriteRecord(long n, std::string_view bytes);
  // Writes whole records from n on in one write; n at most one past the end.
  void WriteRecords(long n, std::string_view bytes);
  void Flush();  // everything written so far reaches the disk
  void Close();

 private:
  void KeepTornTail(long n);
  FileSystem* system_ = nullptr;
  std::filesystem::path path_;
  int fd_ = -1;
  int length_ = 0;
  Sync sync_ = Sync::EachWrite;
  bool dirty_ = false;
  bool readOnly_ = false;
};

// Appends records to a random file many to a write, for copying a whole
// file: a record is in the file once a batch is full or on Flush, and on
// disk only after the file's own Flush or Close.
class RecordAppender {
 public:
  explicit RecordAppender(RandomFile& file);
  void Append(std::string_view record);  // cut or padded with zero bytes to the length
  void Flush();

 private:
  RandomFile& file_;
  long next_;
  std::string pending_;
};

class Files;

// A file being written whole, as a packing's copy: removed again unless it
// is kept, so a failure ending leaves no partial copy filling the disk.
class PartialFile {
 public:
  PartialFile(const Files& files, std::string_view name);
  PartialFile(const PartialFile&) = delete;
  ~PartialFile();
  void Keep() { kept_ = true; }

 private:
  const Files& files_;
  std::string name_;
  bool kept_ = false;
};

class Files {
 public:
  explicit Files(std::filesystem::path folder, FileSystem& system = SystemFileSystem());

  const std::filesystem::path& folder() const { return folder_; }
  FileSystem& system() const { return *system_; }
  // The path of a quoted name: its drive letter dropped, matched in any case.
  std::filesystem::path Resolve(std::string_view name) const;
  bool Exists(std::string_view name) const;

  // Reading a file that does not exist fails with "File not found". A file
  // missing from the league folder is read from the first read-only folder
  // that has it (the files shipped with the suite).
  SeqReader OpenInput(std::string_view name) const;
  void AddReadOnlyFolder(std::filesystem::path folder);
  SeqWriter OpenOutput(std::string_view name) const;
  SeqWriter OpenAppend(std::string_view name) const;
  // Created empty when missing (read as empty by a reader).
  RandomFile OpenRandom(std::string_view name, int recordLength,
                        RandomFile::Sync sync = RandomFile::Sync::EachWrite) const;
  // The same folder for a command that reads it without holding its lock:
  // its random files are opened as a reader's, to read only.
  Files ForReading() const;

  void Delete(std::string_view name) const;
  // Gives a file a new name, replacing any file of that name in one step;
  // durable when it returns, or with the caller's own SyncFolder after a
  // few of them.
  enum class Durable { Now, WithFolderSync };
  void Rename(std::string_view from, std::string_view to, Durable durable = Durable::Now) const;

 private:
  std::filesystem::path folder_;
  FileSystem* system_;
  std::vector<std::filesystem::path> readOnly_;
  bool reader_ = false;
};

// Makes the folder's entries (renames, new files) durable.
void SyncFolder(const std::filesystem::path& folder, FileSystem& system = SystemFileSystem());

// Whether a file read may be a link to one elsewhere.
enum class Links { Follow, Refuse };
// Whether a pipe in a file's place is waited on for a writer: a file the
// user names may be a pipe on purpose, whose writer comes later; one of the
// league's never is, and one with no writer then reads at once as empty.
enum class Pipes { ReadAtOnce, WaitForWriter };

// The whole file's bytes, or nothing when there is no such file. Any other
// failure (a folder, no permission, a link refused) fails as the other file
// operations do.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, Links links = Links::Follow,
                                         Pipes pipes = Pipes::ReadAtOnce);
// A whole file's bytes as ReadFileBytes reads them, a long file's read in
// pieces on a few threads at once into memory no one cleared first (its
// pages first touched on several cores rather than on one) and mapped for
// it alone, or seen in place (MapFileToRead): given back whole, at once, by
// whichever thread lets it go.
class FileBytes {
 public:
  explicit FileBytes(std::string whole) : whole_(std::move(whole)) {}
  FileBytes(char* mapped, std::size_t size) : mapped_(mapped), size_(size) {}
  FileBytes(FileBytes&& other) noexcept
      : whole_(std::move(other.whole_)), mapped_(std::exchange(other.mapped_, nullptr)), size_(other.size_) {}
  FileBytes& operator=(FileBytes&& other) noexcept;
  ~FileBytes();
  std::string_view View() const { return mapped_ ? std::string_view(mapped_, size_) : std::string_view(whole_); }

 private:
  std::string whole_;
  char* mapped_ = nullptr;
  std::size_t size_ = 0;
};
std::optional<FileBytes> ReadFileInPieces(const std::filesystem::path& path, Links links = Links::Follow,
                                          Pipes pipes = Pipes::ReadAtOnce);
// A whole file's bytes seen where the system already keeps them, rather
// than copied into memory of the program's own (a pipe's are read as
// ReadFileBytes reads them): for a league's file read under the league's
// lock, which keeps every program of the suite from changing it meanwhile.
// Another program that cut it shorter meanwhile would end the reader, as a
// kill would, before the reader changes anything.
std::optional<FileBytes> MapFileToRead(const std::filesystem::path& path, Links links = Links::Follow);
// Whether a file holds these bytes (nothing: there is no such file),
// compared a piece at a time and never held whole.
bool FileHolds(const std::filesystem::path& path, const std::optional<std::string>& bytes);
// Whether two files hold the same bytes, compared a piece at a time and
// never held whole; two missing files are the same, one missing and one
// there are not. A link in second's place is refused.
bool SameFileBytes(const std::filesystem::path& first, const std::filesystem::path& second);
// The same for a file that must be there: a missing one is "File not found".
std::string ReadWholeFile(const std::filesystem::path& path, Links links = Links::Follow,
                          Pipes pipes = Pipes::ReadAtOnce);

// Replaces the file with these bytes: at every instant the old or the new
// file is whole on disk. The new file is created beside it under a name of
// its own, never through a link, then takes the file's name; a link in the
// file's place is refused. Fails as the other file operations do.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         FileSystem& system = SystemFileSystem());
// The same for a file made as it is written, too large to hold whole: fill
// hands its bytes to the ByteSink it is given, piece by piece.
using ByteSink = std::function<void(std::string_view)>;
using FileFill = std::function<void(const ByteSink&)>;
void WriteFileAtomically(const std::filesystem::path& target, const FileFill& fill,
                         FileSystem& system = SystemFileSystem());
// A file that must not exist yet, created with these bytes and made durable;
// a failure removes it again.
void WriteNewFile(const std::filesystem::path& path, std::string_view bytes, FileSystem& system = SystemFileSystem());
// The same with a copy of a file's bytes, copied by the system rather than
// read into memory; a link in from's place is refused.
void CopyNewFile(const std::filesystem::path& from, const std::filesystem::path& path,
                 FileSystem& system = SystemFileSystem());
// Several new files, each of these bytes or a copy of another file's (as
// CopyNewFile makes it): every one written, then each synced, so that the
// disk writes them together. A failure removes every one.
struct NewFile {
  std::filesystem::path to;
  std::string_view bytes{};
  std::filesystem::path from{};  // copied when given
  FileFill fill{};               // else its bytes handed over piece by piece
};
// alongside, when given, writes what goes to the disk with them, before
// their syncs wait.
void MakeNewFiles(const std::vector<NewFile>& files, FileSystem& system = SystemFileSystem(),
                  const std::function<void()>& alongside = {});

// The name of the file a name beside it is the unfinished new copy of, when
// it is one WriteFileAtomically makes: what a kill may leave behind.
std::optional<std::string> NewCopyTarget(std::string_view name);

// A folder the suite keeps its own files in, made when missing; a link or a
// file in its place is refused with its name as shown.
void MakeOwnFolder(const std::filesystem::path& path, const std::string& shown, FileSystem& system = SystemFileSystem());
// A folder and those above it, made when missing, as mkdir -p.
void MakeFolders(const std::filesystem::path& path, FileSystem& system = SystemFileSystem());
// Removes the file, or the folder and everything in it; a link is removed,
// never followed. Nothing there is no failure.
void RemoveTree(const std::filesystem::path& path, FileSystem& system = SystemFileSystem());
// True when the path is a link (and not what it points to).
bool IsLink(const std::filesystem::path& path);

}  // namespace console

#include "play/dialogs.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <cstdint>
#include <system_error>

#include "widgets/widgets.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

Dialogs g_real;
// Never null, because SetDialogs puts &g_real in place of a null pointer. Another object is not
// owned here and has to stay alive until SetDialogs is called again.
Dialogs* g_current = &g_real;

QMessageBox::Icon BoxIcon(Dialogs::Icon icon) {
  switch (icon) {
    case Dialogs::Icon::Question:
      return QMessageBox::Question;
    case Dialogs::Icon::Warning:
      return QMessageBox::Warning;
    case Dialogs::Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Room for long names, sizes and dates side by side, well inside 800 x 600
// with the window's frame.
constexpr QSize kDialogSize(720, 440);
enum Column { kName, kSize, kDate };

// A saved game's name ends in ".sav", in any case.
bool IsGameFileName(const fs::path& name) {
  const std::string& text = name.native();
  if (text.size() < 4) return false;
  std::string tail = text.substr(text.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return tail == ".sav";
}

// Whole units with one decimal, as a file manager shows them.
QString ShownSize(uintmax_t bytes) {
  return QLocale(QLocale::English).formattedDataSize(qint64(bytes), 1, QLocale::DataSizeTraditionalFormat);
}

// A file's date from stat, in seconds since 1970: the file clock spans only
// some 292 years either side of its epoch in 2174 and overflows on a file
// dated outside them. Outside the years 1 to 9999, which the column's four
// digits hold, the date is unknown and left empty, as is one not read.
QString ShownDate(std::int64_t seconds) {
  constexpr std::int64_t kFirst = -62'135'596'800;  // 0001-01-01 00:00:00 UTC
  constexpr std::int64_t kLast = 253'402'300'799;   // 9999-12-31 23:59:59 UTC
  if (seconds < kFirst || seconds > kLast) return QString();
  return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd  HH:mm"));
}

QString ShownDate(const fs::path& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? ShownDate(std::int64_t{st.st_mtim.tv_sec}) : QString();
}

// A tooltip wraps only where a line may break, and one wider than the
// screen loses its end: a long run without blanks, as a name may be, may
// break after every so many characters, unseen.
QString Wrappable(const QString& text) {
  constexpr int kRun = 32;
  QString wrappable;
  int run = 0;
  for (const QChar c : text) {
    wrappable += c;
    run = c.isSpace() ? 0 : run + 1;
    if (run == kRun) {
      wrappable += QChar(0x200B);  // zero width space
      run = 0;
    }
  }
  return wrappable;
}

// A folder without a trailing separator, "a/b/.." as "a".
fs::path Tidy(const fs::path& folder) {
  fs::path tidy = folder.lexically_normal();
  if (!tidy.has_filename() && tidy.has_relative_path()) tidy = tidy.parent_path();
  return tidy;
}

fs::path RunFileDialog(QWidget* parent, GameFileDialog::Mode mode, const fs::path& folder) {
  GameFileDialog dialog(parent, mode, folder);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.ChosenFile();
}

}  // namespace

QMessageBox::StandardButton Dialogs::Ask(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons, Icon icon,
                                         QMessageBox::StandardButton defaultButton) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(BoxIcon(icon), title, shown, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

fs::path Dialogs::SaveFileName(QWidget* parent, const fs::path& folder) {
  return RunFileDialog(parent, GameFileDialog::Mode::Save, folder);
}

fs::path Dialogs::OpenFileName(QWidget* parent, const fs::path& folder) {
  return RunFileDialog(parent, GameFileDialog::Mode::Load, folder);
}

Dialogs& CurrentDialogs() { return *g_current; }

void SetDialogs(Dialogs* dialogs) { g_current = dialogs ? dialogs : &g_real; }

GameFileDialog::GameFileDialog(QWidget* parent, Mode mode, const fs::path& folder) : QDialog(parent), mode_(mode) {
  setObjectName("GameFileDialog");
  setWindowTitle(mode == Mode::Save ? QStringLiteral("SAVE") : QStringLiteral("LOAD"));

  lookIn_ = new QLineEdit(this);
  lookIn_->setObjectName("lookIn");
  lookIn_->setReadOnly(true);
  up_ = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral("Up"), this);
  up_->setObjectName("up");

  files_ = new QTreeWidget(this);
  files_->setObjectName("files");
  files_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Date")});
  files_->setRootIsDecorated(false);
  files_->setUniformRowHeights(true);
  files_->setAllColumnsShowFocus(true);
  files_->setSortingEnabled(false);  // listed folders first, then by name
  files_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Size and Date as wide as their widest entries, and the name takes the
  // rest: a name too long for it loses its middle, so that its start and
  // its suffix still show, and its tooltip gives it whole.
  files_->setTextElideMode(Qt::ElideMiddle);
  files_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  files_->header()->setSectionResizeMode(kName, QHeaderView::Stretch);
  files_->header()->setStretchLastSection(false);
  files_->header()->setSectionsMovable(false);

  fileName_ = new QLineEdit(this);
  fileName_->setObjectName("fileName");

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);  // Return is OK

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Look in:"), this), 0, 0);
  grid->addWidget(lookIn_, 0, 1);
  grid->addWidget(up_, 0, 2);
  grid->addWidget(files_, 1, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("File name:"), this), 2, 0);
  grid->addWidget(fileName_, 2, 1, 1, 2);
  grid->addWidget(buttons, 3, 0, 1, 3);
  resize(kDialogSize);

  connect(up_, &QPushButton::clicked, this, [this] { ShowFolder(folder_.parent_path()); });
  connect(files_, &QTreeWidget::currentItemChanged, this, &GameFileDialog::RowBecameCurrent);
  connect(files_, &QTreeWidget::itemDoubleClicked, this, &GameFileDialog::RowDoubleClicked);
  connect(buttons, &QDialogButtonBox::accepted, this, &GameFileDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &GameFileDialog::reject);

  ShowFolder(folder);
  fileName_->setFocus();
}

// Lists the folder afresh: its subfolders, then its saved games, each group
// by name. Hidden entries, and anything else, are left out; a folder that
// cannot be read lists nothing.
void GameFileDialog::ShowFolder(const fs::path& folder) {
  folder_ = Tidy(folder);
  lookIn_->setText(ShownPath(folder_));
  up_->setEnabled(folder_.has_relative_path());

  struct Row {
    Entry entry;
    QString name, size, date;
  };
  std::vector<Row> rows;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path name = it->path().filename();
    if (name.native().starts_with('.')) continue;
    std::error_code kind;
    if (it->is_directory(kind)) {
      rows.push_back({{name, true}, ShownPath(name), QString(), QString()});
    } else if (it->is_regular_file(kind) && IsGameFileName(name)) {
      std::error_code sizeError;
      const uintmax_t size = it->file_size(sizeError);
      rows.push_back({{name, false}, ShownPath(name), sizeError ? QString() : ShownSize(size), ShownDate(it->path())});
    }
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    if (a.entry.folder != b.entry.folder) return a.entry.folder;
    const int order = a.name.compare(b.name, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.entry.name < b.entry.name;
  });

  files_->clear();
  entries_.clear();
  const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
  const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
  for (const Row& row : rows) {
    auto* item = new QTreeWidgetItem(files_, {row.name, row.size, row.date});
    item->setIcon(kName, row.entry.folder ? folderIcon : fileIcon);
    item->setToolTip(kName, Wrappable(row.name));
    item->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(kName, Qt::UserRole, qulonglong(entries_.size()));
    entries_.push_back(row.entry);
  }
}

const GameFileDialog::Entry* GameFileDialog::EntryOf(const QTreeWidgetItem* item) const {
  if (!item) return nullptr;
  const auto k = size_t(item->data(kName, Qt::UserRole).toULongLong());
  return k < entries_.size() ? &entries_[k] : nullptr;
}

void GameFileDialog::RowBecameCurrent(QTreeWidgetItem* item) {
  const Entry* entry = EntryOf(item);
  if (!entry || entry->folder) return;
  rowName_ = entry->name;
  rowText_ = item->text(kName);
  fileName_->setText(rowText_);
}

void GameFileDialog::RowDoubleClicked(QTreeWidgetItem* item) {
  const Entry* entry = EntryOf(item);
  if (!entry) return;
  if (entry->folder) {
    ShowFolder(folder_ / entry->name);
    return;
  }
  RowBecameCurrent(item);
  accept();
}

fs::path GameFileDialog::TypedPath() const {
  const QString text = fileName_->text();
  if (!rowName_.empty() && text == rowText_) return folder_ / rowName_;
  return folder_ / fs::path(QFile::encodeName(text).toStdString());
}

void GameFileDialog::Refuse(const QString& text) {
  CurrentDialogs().Ask(this, windowTitle(), text, QMessageBox::Ok, Dialogs::Icon::Warning);
}

void GameFileDialog::accept() {
  // Return on a folder in the list goes into it.
  if (const Entry* entry = EntryOf(files_->currentItem()); focusWidget() == files_ && entry && entry->folder) {
    ShowFolder(folder_ / entry->name);
    return;
  }
  if (fileName_->text().isEmpty()) return;
  fs::path path = TypedPath().lexically_normal();
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    fileName_->clear();
    ShowFolder(path);
    return;
  }
  if (!IsGameFileName(path.filename())) path += ".sav";
  if (mode_ == Mode::Save) {
    if (!fs::is_directory(path.parent_path(), ec)) {
      Refuse(ShownPath(path.parent_path()) +
             QStringLiteral("\r\nThis folder does not exist. Choose a folder that does."));
      return;
    }
    if (fs::exists(fs::symlink_status(path, ec)) &&
        CurrentDialogs().Ask(this, windowTitle(),
                             ShownPath(path.filename()) + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                             QMessageBox::Yes | QMessageBox::No, Dialogs::Icon::Warning,
                             QMessageBox::No) != QMessageBox::Yes)
      return;
  } else if (!fs::is_regular_file(path, ec)) {
    Refuse(ShownPath(path) + QStringLiteral("\r\nThere is no saved game of this name. Choose one from the list."));
    return;
  }
  chosen_ = path;
  QDialog::accept();
}

}  // namespace qv

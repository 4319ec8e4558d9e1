// The building blocks of the screens: the game's face, command labels, and
// buttons whose captions wrap.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class QApplication;

namespace qv {

// The screens were laid out for a narrow bitmap sans-serif; DejaVu Sans is
// the sans-serif every Debian desktop has, and it fits the labels at the
// same point sizes.
inline constexpr const char* kFontFamily = "DejaVu Sans";
QFont GameFont(double points, bool bold);

// One look for every platform: Fusion honours the button and list colours
// that the screens set, which some desktop styles ignore. The focused button
// of every window wears a ring that is seen at a glance. Return and Enter
// press the focused button of every screen, as Space does. Also watches for
// windows that the X server destroys from outside, so that their forms hear
// of it.
void PrepareApplication(QApplication& app);

// A top-level screen: tells its owner when it has been closed, whether by
// the program or by the window's own close button, and when its native
// window has gone from under it (destroyed by the window system, a tool or
// the session ending), after which nothing can show it any more.
class Form : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

 signals:
  void closed();
  void windowLost();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Asked when the player closes the window (the program's own closes are
  // not asked); false keeps it open.
  virtual bool CloseAsked() { return true; }

 private:
  bool closing_ = false;  // a window closed by a close is not lost
};

// A label that acts as a command: a left click on it is one command.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

// A list whose highlighted row is always the row the game has chosen. A row
// that becomes current in any way (left click, left press and drag, arrow
// keys, Home, End) is reported as chosen, just as a click on it is; the
// program then shows the game's choice, and a list with nothing chosen shows
// no row at all. The other mouse buttons choose nothing.
class ChoiceList : public QListWidget {
  Q_OBJECT
 public:
  explicit ChoiceList(QWidget* parent);

  // The rows anew, shown from the first.
  void SetRows(const std::vector<std::string>& rows);
  // Highlights row (1-based) as the current one; 0, or a row not in the
  // list, highlights none. Reports nothing.
  void ShowChoice(int row);

 signals:
  void chosen(int16_t row);  // 1-based

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A plain-text box whose lines wrap at a fixed width, whatever the scroll bar
// takes; the rest of the box to the right of the text stays blank.
class WrapTextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  WrapTextBox(QWidget* parent, int wrapWidth);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int wrapWidth_;
  int rightMargin_ = 0;
};

// A push button whose caption wraps onto as many lines as it needs.
class WrapButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The part of a form inside its frame that holds the controls: "client", of a
// fixed size, on its own background.
QWidget* MakeClientArea(QWidget* form, QSize size, QColor background);

// A label at a fixed place with its background, font and frame; text is
// plain, so a "<" in a title is never read as markup.
void SetUpLabel(QLabel* label, const char* name, const QString& text, const QRect& rect, QColor background,
                const QFont& font, bool border, Qt::Alignment alignment);

// A read-only text box at a fixed place with its font; its text is only ever
// replaced whole, so it keeps no undo steps.
void SetUpTextBox(QPlainTextEdit* box, const char* name, const QRect& rect, const QFont& font);

// A control at a fixed place with its font, named so that tests find it.
void Place(QWidget* widget, const char* name, const QRect& rect, const QFont& font);

// The background of a widget's own area (forms, boxes, buttons).
void SetBackground(QWidget* widget, QPalette::ColorRole role, QColor colour);

// A path, or a reason that holds paths, as the player sees it: decoded with
// the platform's file-name encoding. The path itself keeps its exact bytes;
// only what is shown may lose a byte that the encoding cannot show. A
// control that would turn the text round, so that one name could pass for
// another, is shown as its code in angle brackets: U+202E as "⟨U+202E⟩".
QString ShownPath(const std::filesystem::path& path);
QString ShownReason(const std::string& reason);

// The core's texts break lines with CR LF; Qt's text widgets want LF.
QString ShownText(const std::string& text);
QString ShownText(QString text);

}  // namespace qv

// The building blocks of the screens: the game's face, command labels, and
// buttons whose captions wrap.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>

class QApplication;

namespace qv {

// The screens were laid out for a narrow bitmap sans-serif; DejaVu Sans is
// the sans-serif every Debian desktop has, and it fits the labels at the
// same point sizes.
inline constexpr const char* kFontFamily = "DejaVu Sans";
QFont GameFont(double points, bool bold);

// One look for every platform: Fusion honours the button and list colours
// that the screens set, which some desktop styles ignore.
void PrepareApplication(QApplication& app);

// A top-level screen: tells its owner when it has been closed, whether by
// the program or by the window's own close button.
class Form : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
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

// A push button whose caption wraps onto as many lines as it needs.
class WrapButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A label at a fixed place with its background, font and frame; text is
// plain, so a "<" in a title is never read as markup.
void SetUpLabel(QLabel* label, const char* name, const QString& text, const QRect& rect, QColor background,
                const QFont& font, bool border, Qt::Alignment alignment);

// A button at a fixed place with its font.
void PlaceButton(QPushButton* button, const char* name, const QRect& rect, const QFont& font);

// The background of a widget's own area (forms, boxes, buttons).
void SetBackground(QWidget* widget, QPalette::ColorRole role, QColor colour);

// The core's texts break lines with CR LF; Qt's text widgets want LF.
QString ShownText(const std::string& text);
QString ShownText(QString text);

}  // namespace qv

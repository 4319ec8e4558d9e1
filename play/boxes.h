// The credits and the legal disclaimer: plain message boxes with OK.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace qv {

QString CreditsText(const std::string& title, const std::string& version);
QString LegalText(const std::string& title);

void ShowCredits(QWidget* parent, const std::string& title, const std::string& version);
void ShowLegal(QWidget* parent, const std::string& title);

}  // namespace qv

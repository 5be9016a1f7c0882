#pragma once
// An open or save dialog as the windows keep them: each user sets Title and
// Filter before each use; FileName keeps the file chosen last. Execute runs
// the dialog through the dialog service.
#include <string>

class QWidget;

class TFileDialog {
public:
    enum class Mode { Open, Save };

    explicit TFileDialog(Mode mode, QWidget* owner = nullptr) : mode_(mode), owner_(owner) {}

    std::string Title;
    // "description|patterns|description|patterns"
    std::string Filter;
    // Without the point; added to a chosen name that has no extension.
    std::string DefaultExt;
    std::string FileName;

    // True when a file was chosen; FileName then holds it.
    bool Execute();

private:
    Mode mode_;
    QWidget* owner_;
};

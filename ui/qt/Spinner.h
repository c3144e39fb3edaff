#pragma once

// An up-down spinner without a text box: two arrow buttons that step a value
// within its range and stop at its ends. Up and Down keys step it as well.

#include <QWidget>

class QToolButton;

namespace kelvaro::ui {

class Spinner : public QWidget {
    Q_OBJECT

public:
    Spinner(int minimum, int maximum, QWidget* parent);

    int Value() const { return value_; }
    void SetValue(int value);

signals:
    // An arrow was used; the value has already moved (or stayed at its end).
    void Clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(int delta);

    const int minimum_;
    const int maximum_;
    int value_;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace kelvaro::ui

#pragma once

#include <QCheckBox>
#include <QString>

namespace kvr {

class DataSource;
class Field;
class FieldBinding;

// A DB check box: shows one Boolean field of the current row; a click writes the other value.
class FieldCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    FieldCheckBox(DataSource& source, const QString& fieldName, QWidget* parent = nullptr);

    Field& field() const;

    // The "ON"/"OFF" caption and bold/regular font rule.
    void setOnOffLook(bool onOff);

signals:
    void editFailed(const QString& message);

protected:
    void nextCheckState() override;

private:
    void showValue();
    void showOnOffLook();

    FieldBinding* binding_;
    bool onOffLook_ = false;
};

} // namespace kvr

#include "rule_binder.h"

namespace kvr {

void RuleBinder::bindChangeHandler(const QString& name, const Field::ChangeHandler& handler) const
{
    for (Table* table : tables_)
        for (int i = 0; i < table->fieldCount(); ++i)
            if (table->field(i).def().onChangeHandler == name)
                table->field(i).setOnChange(handler);
}

void RuleBinder::bindDeleteHandler(const QString& name, const Table::DeleteHandler& handler) const
{
    for (Table* table : tables_)
        if (table->def().beforeDeleteHandler == name)
            table->setBeforeDelete(handler);
}

} // namespace kvr

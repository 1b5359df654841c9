-- clslist.dat: Reference books.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "clslist" (
  "ID"                 INTEGER,
  "GROUP"              VARCHAR(60),
  "NAME"               VARCHAR(160)
);

CREATE UNIQUE INDEX "clslist$" ON "clslist" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('clslist$', '', 1, 1, 3);
CREATE INDEX "clslist$GROUP_NAME" ON "clslist" ("GROUP", "NAME");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('clslist$GROUP_NAME', 'GROUP_NAME', 2, 0, 3);

INSERT INTO "clslist" VALUES (1, 'Транспорт', 'Марки автомобилей||Марки автомобілів');
INSERT INTO "clslist" VALUES (2, 'Транспорт', 'Модели автомобилей||Моделі автомобілів');
INSERT INTO "clslist" VALUES (3, 'Транспорт', 'Категории транспортных средств||Категорії транспортних засобів');
INSERT INTO "clslist" VALUES (4, 'Транспорт', 'Зоны регистрации||Зони реєстрації');
INSERT INTO "clslist" VALUES (5, 'Транспорт', 'Цели использования||Мета використання');
INSERT INTO "clslist" VALUES (6, 'Транспорт', 'Коэффициенты бонус-малус||Коефіцієнти бонус-малус');
INSERT INTO "clslist" VALUES (7, 'Общие', 'Валюты||Валюти');
INSERT INTO "clslist" VALUES (8, 'Имущество', 'Типы имущества||Типи майна');
INSERT INTO "clslist" VALUES (9, 'Имущество', 'Материалы стен||Матеріали стін');
INSERT INTO "clslist" VALUES (10, 'Имущество', 'Страховые риски||Страхові ризики');
INSERT INTO "clslist" VALUES (11, 'Общие', 'Порядок оплаты||Порядок оплати');
INSERT INTO "clslist" VALUES (12, 'Общие', 'Подразделения||Підрозділи');
INSERT INTO "clslist" VALUES (13, 'Общие', 'Документы, удостоверяющие личность||Документи, що посвідчують особу');
INSERT INTO "clslist" VALUES (14, 'Общие', 'Банки');
INSERT INTO "clslist" VALUES (15, 'Общие', 'Агенты||Агенти');

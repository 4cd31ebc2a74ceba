# Section 20: the 45 words of the language pages and the language question, in the
# order of content/atlas/words.tsv. Written by tools/language.py: each line's note names
# the FreeDict dictionaries (2022) that give its words and the words written by hand,
# from general knowledge (the reference named is where to check them); every Hebrew and
# Hawaiian word and every word by hand has had its second reading (../REVIEW.md).

section 20 language
# water: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw wai (Pukui and Elbert)
water,2201,agua,Wasser,água,16001,maji,18001,19001,wai,eau
# sun: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw lā (Pukui and Elbert)
sun,2202,sol,Sonne,sol,16002,jua,18002,19002,lâ,soleil
# moon: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw mahina (Pukui and Elbert)
moon,2203,luna,Mond,lua,16003,mwezi,18003,19003,mahina,lune
# star: FreeDict eng-spa, deu, por, swh, jpn, fra. By hand: ara نجمة, heb, haw hōkū (Pukui and Elbert)
star,2204,estrella,Stern,estrela,16004,nyota,18004,19004,hôkû,étoile
# house: FreeDict eng-spa, deu, por, swh, jpn, fra. By hand: ara بيت, heb, haw hale (Pukui and Elbert)
house,2205,casa,Haus,casa,16005,nyumba,18005,19005,hale,maison
# dog: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw ʻīlio (Pukui and Elbert)
dog,2206,perro,Hund,cão,16006,mbwa,18006,19006,‘îlio,chien
# cat: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw pōpoki (Pukui and Elbert)
cat,2207,gato,Katze,gato,16007,paka,18007,19007,pôpoki,chat
# bird: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw manu (Pukui and Elbert)
bird,2208,pájaro,Vogel,pássaro,16008,ndege,18008,19008,manu,oiseau
# fish: FreeDict eng-spa, deu, por, swh, jpn, fra. By hand: ara سمكة, heb, haw iʻa (Pukui and Elbert)
fish,2209,pez,Fisch,peixe,16009,samaki,18009,19009,i‘a,poisson
# tree: FreeDict eng-spa, deu, ara, swh, jpn, fra. By hand: por árvore, heb, haw kumulāʻau (Pukui and Elbert)
tree,2210,árbol,Baum,árvore,16010,mti,18010,19010,kumulâ‘au,arbre
# flower: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw pua (Pukui and Elbert)
flower,2211,flor,Blume,flor,16011,ua,18011,19011,pua,fleur
# mountain: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw mauna (Pukui and Elbert)
mountain,2212,montaña,Berg,montanha,16012,mlima,18012,19012,mauna,montagne
# sea: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw kai (Pukui and Elbert)
sea,2213,mar,Meer,mar,16013,bahari,18013,19013,kai,mer
# river: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw kahawai (Pukui and Elbert)
river,2214,río,Fluss,rio,16014,mto,18014,19014,kahawai,rivière
# rain: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw ua (Pukui and Elbert)
rain,2215,lluvia,Regen,chuva,16015,mvua,18015,19015,ua,pluie
# fire: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw ahi (Pukui and Elbert)
fire,2216,fuego,Feuer,fogo,16016,moto,18016,19016,ahi,feu
# book: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw puke (Pukui and Elbert)
book,2217,libro,Buch,livro,16017,kitabu,18017,19017,puke,livre
# school: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw kula (Pukui and Elbert)
school,2218,escuela,Schule,escola,16018,shule,18018,19018,kula,école
# friend: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw hoaaloha (Pukui and Elbert)
friend,2219,amigo,Freund,amigo,16019,rafiki,18019,19019,hoaaloha,ami
# mother: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw makuahine (Pukui and Elbert)
mother,2220,madre,Mutter,mãe,16020,mama,18020,19020,makuahine,mère
# father: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw makuakāne (Pukui and Elbert)
father,2221,padre,Vater,pai,16021,baba,18021,19021,makuakâne,père
# child: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw keiki (Pukui and Elbert)
child,2222,niño,Kind,criança,16022,mtoto,18022,19022,keiki,enfant
# bread: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw palaoa (Pukui and Elbert)
bread,2223,pan,Brot,pão,16023,mkate,18023,19023,palaoa,pain
# milk: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw waiū (Pukui and Elbert)
milk,2224,leche,Milch,leite,16024,maziwa,18024,19024,waiû,lait
# apple: FreeDict eng-spa, deu, por, ara, jpn, fra. By hand: swh tufaha, heb, haw ʻāpala (Pukui and Elbert)
apple,2225,manzana,Apfel,maçã,16025,tufaha,18025,19025,‘âpala,pomme
# egg: FreeDict eng-spa, deu, por, swh, jpn, fra. By hand: ara بيضة, heb, haw hua (Pukui and Elbert)
egg,2226,huevo,Ei,ovo,16026,yai,18026,19026,hua,œuf
# car: FreeDict eng-spa, deu, por, ara, jpn. By hand: swh gari, fra voiture, heb, haw kaʻa (Pukui and Elbert)
car,2227,coche,Auto,carro,16027,gari,18027,19027,ka‘a,voiture
# boat: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw waʻa (Pukui and Elbert)
boat,2228,barco,Boot,barco,16028,mashua,18028,19028,wa‘a,bateau
# road: FreeDict eng-spa, deu, por, ara, jpn, fra. By hand: swh barabara, heb, haw alanui (Pukui and Elbert)
road,2229,camino,Straße,estrada,16029,barabara,18029,19029,alanui,route
# city: FreeDict eng-spa, deu, por, ara, jpn, fra. By hand: swh mji, heb, haw kūlanakauhale (Pukui and Elbert)
city,2230,ciudad,Stadt,cidade,16030,mji,18030,19030,kûlanakauhale,ville
# hand: FreeDict eng-spa, deu, por, ara, jpn, fra. By hand: swh mkono, heb, haw lima (Pukui and Elbert)
hand,2231,mano,Hand,mão,16031,mkono,18031,19031,lima,main
# eye: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw maka (Pukui and Elbert)
eye,2232,ojo,Auge,olho,16032,jicho,18032,19032,maka,œil
# heart: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw puʻuwai (Pukui and Elbert)
heart,2233,corazón,Herz,coração,16033,moyo,18033,19033,pu‘uwai,cœur
# door: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw ʻīpuka (Pukui and Elbert)
door,2234,puerta,Tür,porta,16034,mlango,18034,19034,‘îpuka,porte
# hello: FreeDict eng-por, ara, swh, jpn. By hand: spa hola, deu hallo, fra bonjour, heb, haw aloha (Pukui and Elbert)
hello,2235,hola,hallo,olá,16035,jambo,18035,19035,aloha,bonjour
# thank you: FreeDict eng-por, swh, jpn, fra. By hand: spa gracias, deu danke, ara شكرا, heb, haw mahalo (Pukui and Elbert)
thank you,2236,gracias,danke,obrigado,16036,asante,18036,19036,mahalo,merci
# yes: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw ʻae (Pukui and Elbert)
yes,2237,sí,ja,sim,16037,ndiyo,18037,19037,‘ae,oui
# no: FreeDict eng-spa, deu, por, ara, jpn, fra. By hand: swh hapana, heb, haw ʻaʻole (Pukui and Elbert)
no,2238,no,nein,não,16038,hapana,18038,19038,‘a‘ole,non
# one: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw ʻekahi (Pukui and Elbert)
one,2239,uno,eins,um,16039,moja,18039,19039,‘ekahi,un
# two: FreeDict eng-spa, deu, por, jpn, fra. By hand: ara اثنان, swh mbili, heb, haw ʻelua (Pukui and Elbert)
two,2240,dos,zwei,dois,16040,mbili,18040,19040,‘elua,deux
# three: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw ʻekolu (Pukui and Elbert)
three,2241,tres,drei,três,16041,tatu,18041,19041,‘ekolu,trois
# red: FreeDict eng-spa, deu, por, ara, jpn, fra. By hand: swh nyekundu, heb, haw ʻulaʻula (Pukui and Elbert)
red,2242,rojo,rot,vermelho,16042,nyekundu,18042,19042,‘ula‘ula,rouge
# blue: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw uliuli (Pukui and Elbert)
blue,2243,azul,blau,azul,16043,buluu,18043,19043,uliuli,bleu
# green: FreeDict eng-spa, deu, por, ara, jpn, fra. By hand: swh kijani, heb, haw ʻōmaʻomaʻo (Pukui and Elbert)
green,2244,verde,grün,verde,16044,kijani,18044,19044,‘ôma‘oma‘o,vert
# big: FreeDict eng-spa, deu, por, ara, swh, jpn, fra. By hand: heb, haw nui (Pukui and Elbert)
big,2245,grande,groß,grande,16045,kubwa,18045,19045,nui,grand
